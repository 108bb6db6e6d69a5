/*
 * Moves the carried top between the stand and the given hands, and answers the global good and
 * fail input events with copied effects and a blink. `OnStart` stores the top's local position
 * once and `MoveDefault` slides back to it, so the top has to be in its resting place when the
 * object starts.
 */
#include "minigames/yard/gym/KettlebellObject.h"

#include "minigame/world/InteractiveAnimationBlink.h"
#include "minigame/world/NewParentAnimation.h"
#include "ui/input/KettlebellInput.h"

namespace Cellblock {

namespace {

constexpr float k_MoveTime = 0.2f; ///< seconds

} // namespace

void KettlebellObject::MoveToHands(SceneObject& i_Hands) {
    m_NewParentAnimation->SetNewParent(&i_Hands, k_MoveTime, 0, eEase::OutSine);
}

void KettlebellObject::MoveDefault() {
    // The stored position was read relative to the top's first parent, so it fits only while that
    // parent is this object.
    m_NewParentAnimation->SetNewParent(&Object(), k_MoveTime, 0, eEase::OutSine, m_TopDefaultPosition);
}

void KettlebellObject::OnEnable() {
    Listen(KettlebellInput::OnGood, &KettlebellObject::goodCallback);
    Listen(KettlebellInput::OnFail, &KettlebellObject::failCallback);
}

void KettlebellObject::OnStart() {
    m_TopDefaultPosition = m_Top->LocalPosition();
}

void KettlebellObject::goodCallback() {
    if (m_GoodPrefab && m_GoodPoint) {
        SceneObject& copy = Instantiate(m_GoodPrefab, m_GoodPoint->Parent(), m_GoodPoint->WorldPose());
        copy.SetActive(true);
    }
    if (m_BlinkAnimation) m_BlinkAnimation->StartAnimation();
}

void KettlebellObject::failCallback() {
    if (m_FailPrefab && m_FailPoint) {
        SceneObject& copy = Instantiate(m_FailPrefab, &Object(), m_FailPoint->WorldPose());
        copy.SetActive(true);
    }
}

} // namespace Cellblock
