/*
 * Sends the agent to a target, watches for its arrival, then turns the character as the target
 * faces and calls back when the turn ends. `m_Target` also marks a walk under way: `StartMove`
 * sets it, and arrival or `StopMove` clears it.
 */
#include "minigame/characters/NavMeshAgentMoveController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterBase.h"

namespace Cellblock {

namespace {

constexpr float k_DelayToCheck = 0.5f; ///< seconds
constexpr float k_ArrivalDistance = 0.1f; ///< metres

} // namespace

void NavMeshAgentMoveController::StartMove(Ref<SceneObject> i_Target, Action i_OnComplete) {
    m_RotationTween.Kill();
    // No arrival counts during this time, so a path end that is still near the walker cannot
    // finish the walk at once.
    m_DelayToCheck = k_DelayToCheck;
    m_Target = i_Target;
    m_OnComplete = std::move(i_OnComplete);
    m_Character->Animator().SetBool("Walk", true);
    m_Agent->Resume();
    // Read once: a target that moves later is not followed.
    m_Agent->SetDestination(i_Target->Position());
}

void NavMeshAgentMoveController::StopMove() {
    m_RotationTween.Kill();
    m_Target = nullptr;
    m_Character->Animator().SetBool("Walk", false);
    m_Agent->Stop();
}

void NavMeshAgentMoveController::OnUpdate() {
    m_DelayToCheck -= Time::Delta();
    if (!m_Target || m_DelayToCheck >= 0) return;
    SceneObject& walker = m_Character->Object();
    if (Distance(m_Agent->PathEnd(), walker.Position()) >= k_ArrivalDistance) return;

    m_Character->Animator().SetBool("Walk", false);
    const Quat facing = m_Target->Rotation();
    // A turn of 90 degrees at 180 a second takes 0.5 s.
    m_RotationTween =
        Tweens::Rotate(walker, facing, Angle(walker.Rotation(), facing) / m_RotationVelocity).Ease(eEase::OutSine);
    if (m_OnComplete) m_RotationTween.OnComplete(m_OnComplete);
    // Otherwise the next frame would count as another arrival.
    m_Target = nullptr;
}

} // namespace Cellblock
