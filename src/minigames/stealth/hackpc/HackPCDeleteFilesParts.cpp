/*
 * Gives a file icon its mark and its flight into the trash, and lets the trash keep a list of the
 * colliders within its trigger. The mark has no field of its own: it is the active flag of
 * m_NeedToRemove, which Init sets.
 */
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

bool DragGameObjectFile::IsNeedToDelete() const {
    return m_NeedToRemove && m_NeedToRemove->IsActiveSelf();
}

void DragGameObjectFile::Init(bool i_IsNeedToDelete) {
    if (m_Simple) m_Simple->SetActive(!i_IsNeedToDelete);
    if (m_NeedToRemove) m_NeedToRemove->SetActive(i_IsNeedToDelete);
}

void DragGameObjectFile::StartRemoveAnimation(Vec3 i_Position) {
    Tweens::Move(Object(), i_Position, TimeRemove).Ease(eEase::OutSine).Owner(*this);
    const Ref<SceneObject> object = Object();
    // Shrinking takes as long as the move, so the icon reaches zero size just as it arrives.
    Tweens::Scale(Object(), Vec3(0), TimeRemove).Ease(eEase::OutSine).Owner(*this).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

Vec3 HackPCDeleteFilesTrash::DeletePosition() const {
    return (m_DeletePosition ? *m_DeletePosition : Object()).Position();
}

bool HackPCDeleteFilesTrash::IsHaveTrigger(const Collider& i_Collider) const {
    return std::ranges::any_of(m_TriggerColliders,
                               [&](const Ref<Collider>& i_Inside) { return i_Inside.Get() == &i_Collider; });
}

void HackPCDeleteFilesTrash::StartOpenAnimation(float i_Time) {
    if (!Object().IsActiveInHierarchy()) return;
    // A new file restarts the wait: with 1 second each, drops at 0 and 0.6 close the lid at 1.6,
    // where the first routine would have closed it at 1.
    m_Opening.Stop();
    m_Opening = StartRoutine(open(i_Time));
}

Routine HackPCDeleteFilesTrash::open(float i_Time) {
    if (m_Animator) m_Animator->SetBool(k_Open, true);
    if (i_Time > 0) co_await Seconds{i_Time};
    if (m_Animator) m_Animator->SetBool(k_Open, false);
}

void HackPCDeleteFilesTrash::OnTriggerEnter(Collider& i_Other) {
    m_TriggerColliders.push_back(i_Other);
}

void HackPCDeleteFilesTrash::OnTriggerExit(Collider& i_Other) {
    std::erase_if(m_TriggerColliders, [&](const Ref<Collider>& i_Inside) { return i_Inside.Get() == &i_Other; });
}

} // namespace Cellblock
