/*
 * Plans a whole walk up front as one tween sequence: moves along the legs, turns beside them, a
 * stop of the animation, then an optional last turn. Because nothing has moved yet while planning,
 * position and facing are tracked in local variables. Both speeds are divisors, so an override
 * must keep them above zero.
 */
#include "minigame/characters/CharacterMoveController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {

namespace {

constexpr float k_ShortestLeg = 0.05f; ///< seconds; a leg no longer than this is skipped
constexpr float k_ShortestAnimatedWalk = 0.1f; ///< seconds

} // namespace

CharacterMoveController::Points CharacterMoveController::PointsOf(SceneObject& i_Path) {
    const std::vector<SceneObject*> children = i_Path.Children();
    return children.empty() ? Points{i_Path} : Points(children.begin(), children.end());
}

void CharacterMoveController::StartMove(Ref<SceneObject> i_Path, bool i_FinalRotation, Action i_OnComplete,
                                        bool i_IsRun) {
    StartMove(PointsOf(*i_Path), i_FinalRotation, std::move(i_OnComplete), i_IsRun);
}

void CharacterMoveController::StartMove(const Points& i_Points, bool i_FinalRotation, Action i_OnComplete,
                                        bool i_IsRun) {
    m_MoveTweens.Kill();
    m_MoveTweens = Tweens::Sequence(*this);
    // With no points the sequence holds no steps, and just the callback is attached.
    if (!i_Points.empty()) appendWalk(i_Points, i_FinalRotation, i_IsRun);
    if (i_OnComplete) m_MoveTweens.OnComplete(std::move(i_OnComplete));
}

void CharacterMoveController::appendWalk(const Points& i_Points, bool i_FinalRotation, bool i_IsRun) {
    Vec3 position = Object().Position();
    Quat facing = Object().Rotation();
    float total = 0;
    for (const Ref<SceneObject>& point : i_Points) {
        // The exchange yields the previous point and moves on to this one, even if the leg is then
        // skipped. At 2 metres a second a leg of 0.08 metres takes 0.04 seconds and is dropped;
        // the next move still ends at its own absolute point.
        const Vec3 leg = point->Position() - std::exchange(position, point->Position());
        const float legTime = Length(leg) / Velocity();
        if (legTime <= k_ShortestLeg) continue;

        // Height is left out so that a slope does not tilt the character.
        const Quat heading = LookRotation(WithY(leg, 0));
        // A turn of 90 degrees at 225 a second takes 0.4 seconds, but on a leg of 0.25 seconds it
        // is cut to 0.25.
        const float turnTime = std::min(Angle(heading, facing) / RotationVelocity(), legTime);
        // Started from a callback, the turn runs alongside the move instead of holding it up.
        m_MoveTweens.AppendCallback(
            [this, heading, turnTime] { Tweens::Rotate(Object(), heading, turnTime).Ease(eEase::OutSine).Id(*this); });
        m_MoveTweens.Append(Tweens::Move(Object(), position, legTime).Ease(eEase::Linear));
        facing = heading;
        total += legTime;
    }

    // The flag is raised right away, not by the sequence, and a very short walk slides without it.
    if (total > k_ShortestAnimatedWalk) m_CharacterController->Animator().SetBool(i_IsRun ? "IsRun" : "Walk", true);
    m_MoveTweens.AppendCallback([this] {
        Tweens::KillId(*this, true); // a turn runs a frame behind its leg, and must not undo what follows the walk
        stopWalkAnimation();
    });
    if (!i_FinalRotation) return;
    // The caller has ruled out an empty list, so there is a last point.
    const Quat last = i_Points.back()->Rotation();
    m_MoveTweens.Append(Tweens::Rotate(Object(), last, Angle(last, facing) / RotationVelocity()).Ease(eEase::OutSine));
}

void CharacterMoveController::stopWalkAnimation() {
    Animator& animator = m_CharacterController->Animator();
    animator.SetBool("Walk", false);
    // The lookup happens on the first stop and its answer is kept, so an animator without the run
    // flag is not asked to clear it.
    if (!std::exchange(m_WasInitRunProperty, true)) m_HaveRunProperty = animator.HasParameter("IsRun");
    if (m_HaveRunProperty) animator.SetBool("IsRun", false);
}

} // namespace Cellblock
