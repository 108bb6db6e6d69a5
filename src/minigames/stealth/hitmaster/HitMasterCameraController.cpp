/*
 * Walks the camera rig along one leg at a time with a tween sequence, and each late update eases
 * the look target towards the trigger's current enemy or back to its resting place. The walk and
 * the look are independent: MoveToPosition moves the rig, while m_Mode only decides where the
 * target drifts.
 */
#include "minigames/stealth/hitmaster/HitMasterCameraController.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "minigames/stealth/hitmaster/HitMasterCameraEnemyTrigger.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

namespace Cellblock {
namespace {

constexpr float k_SoloTime = 2; ///< real seconds
constexpr float k_LeastTurn = 1; ///< degrees

} // namespace

void HitMasterCameraController::OnStart() {
    m_TargetLookData.DefaultPosition = m_TargetLookData.Target->LocalPosition();
}

void HitMasterCameraController::Activate(bool i_IsSolo) {
    m_Camera->Object().SetActive(true);
    if (!i_IsSolo) return;
    VirtualCamera::SetSolo(m_Camera);
    Tweens::After(*this, k_SoloTime, [] { VirtualCamera::SetSolo(nullptr); });
}

void HitMasterCameraController::Deactivate() {
    VirtualCamera::SetSolo(nullptr);
}

void HitMasterCameraController::MoveToPosition(bool i_Delay, Quat i_StartRotation, Vec3 i_Target, Quat i_Rotation,
                                               Action i_OnComplete) {
    m_Animator->SetBool(k_IsRun, true);
    // Both tweens go before a new leg starts, or the old walk and the new one would pull the rig
    // at once.
    m_MoveData.MoveTweens.Kill();
    m_MoveData.RotationTween.Kill();
    TweenSequence moves = Tweens::Sequence(*this);
    if (i_Delay && m_MoveData.DelayToMove > 0) moves.AppendInterval(m_MoveData.DelayToMove);

    const Quat present = Object().Rotation();
    const float velocity = m_MoveData.RotationVelocity;
    if (const float turn = Angle(i_StartRotation, present); turn > k_LeastTurn)
        moves.Append(Tweens::Rotate(Object(), i_StartRotation, turn / velocity).Ease(eEase::OutSine));

    // The arrival turn is timed to end with the walk. If it needs 0.5 seconds and the walk 2, it
    // waits 1.5 and then turns; if it needs longer than the walk, it starts at once and is
    // squeezed into moveTime.
    const float arrivalTurn = Angle(present, i_Rotation) / velocity;
    const float moveTime = Distance(Object().Position(), i_Target) / m_MoveData.Velocity;
    // Appended tweens run one after another, so the turn is launched from a callback to run
    // alongside the move that follows.
    moves.AppendCallback([this, i_Rotation, arrivalTurn, moveTime] {
        m_MoveData.RotationTween = Tweens::Rotate(Object(), i_Rotation, std::min(arrivalTurn, moveTime))
                                       .Delay(std::max(0.f, moveTime - arrivalTurn))
                                       .Ease(eEase::OutSine);
    });
    moves.Append(Tweens::Move(Object(), i_Target, moveTime).Ease(eEase::Linear));
    moves.AppendCallback([this, i_OnComplete] {
        m_Animator->SetBool(k_IsRun, false);
        if (i_OnComplete) i_OnComplete();
    });
    m_MoveData.MoveTweens = moves;
}

void HitMasterCameraController::OnLateUpdate() {
    SceneObject& target = *m_TargetLookData.Target;
    const HitMasterEnemy* enemy = m_EnemyTrigger ? m_EnemyTrigger->CurrentEnemy.Get() : nullptr;
    if (m_Mode == eMode::Enemy && enemy) {
        const Vec3 aim = enemy->Object().Position();
        // A power of 5 at a 0.02 second frame closes a tenth of the gap. The clamp keeps a long
        // frame from overshooting. Only x and z follow the enemy; the target keeps its height.
        const float share = Clamp01(m_TargetLookData.LerpPowerToEnemy * Time::Delta());
        target.SetPosition(Lerp(target.Position(), Vec3(aim.x, target.Position().y, aim.z), share));
    } else {
        const float share = Clamp01(m_TargetLookData.LerpPowerToDefault * Time::Delta());
        target.SetLocalPosition(Lerp(target.LocalPosition(), m_TargetLookData.DefaultPosition, share));
    }
}

} // namespace Cellblock
