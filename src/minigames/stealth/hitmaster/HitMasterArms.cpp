/*
 * Turns a tap into a thrown knife in two steps. ThrowKnife stores the pointer's ray and starts the
 * attack clip; the clip's release event then casts that stored ray and sends off the knife in
 * hand. m_IsCanAttack is false between the two, so taps in that span are dropped.
 */
#include "minigames/stealth/hitmaster/HitMasterArms.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eLayers.h"
#include "minigames/stealth/hitmaster/HitMasterArmsAnimatorEvents.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterKnife.h"

namespace Cellblock {
namespace {

constexpr float k_AimReach = 999; ///< metres

} // namespace

void HitMasterArms::OnEnable() {
    Listen(m_HitMasterArmsAnimatorEvents->OnAnimationEvent, &HitMasterArms::animationEventCallback);
}

void HitMasterArms::OnStart() {
    createKnife();
    m_KnifeLayerMask = MaskOf(eLayers::Ragdoll);
}

void HitMasterArms::ThrowKnife() {
    if (!m_IsCanAttack) return;
    m_IsCanAttack = false;
    m_LastRay = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    m_ArmAnimator->SetTrigger(k_Attack);
}

void HitMasterArms::SetWalk() {
    m_ArmAnimator->SetBool(k_Walk, true);
}

void HitMasterArms::SetIdle() {
    m_ArmAnimator->SetBool(k_Walk, false);
}

void HitMasterArms::Hide() {
    // Time follows from distance, so the average speed is the same from any height: 2 metres at a
    // Velocity of 4 take 0.5 seconds.
    const float time = std::abs(Object().Position().y - m_HideAnimationData.Position) / m_HideAnimationData.Velocity;
    Tweens::MoveY(Object(), m_HideAnimationData.Position, time).Ease(eEase::OutSine);
}

void HitMasterArms::animationEventCallback(const std::string& i_Name) {
    if (i_Name != k_ThrowKnife) return;
    m_IsCanAttack = true;
    const std::optional<RayHit> hit = Physics::Raycast(m_LastRay, k_AimReach, m_KnifeLayerMask);
    HitMasterEnemy* enemy = hit ? hit->Collider->Object().GetInParent<HitMasterEnemy>() : nullptr;
    // A new throw can be released before the delayed call below has refilled the hand, so it is
    // filled here first. createKnife does nothing while a knife is held.
    createKnife();
    HitMasterKnife& knife = *std::exchange(m_CurrentKnife, nullptr);
    if (enemy) {
        Collider& collider = *hit->Collider;
        // The point goes over in the collider's own space, so the knife can follow a limb that
        // moves during the flight.
        knife.Throw(*enemy, collider, collider.Object().InverseTransformPoint(hit->Point));
    } else {
        knife.Throw(m_LastRay.Direction);
    }
    Tweens::After(*this, m_DelayToCreateKnife, &HitMasterArms::createKnife);
}

void HitMasterArms::createKnife() {
    if (m_CurrentKnife) return;
    m_CurrentKnife = Instantiate(m_KnifePrefab, m_KnifeParent.Get(), m_KnifeParent->WorldPose());
    m_CurrentKnife->Object().SetActive(true);
}

} // namespace Cellblock
