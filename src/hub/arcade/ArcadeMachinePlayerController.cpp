/*
 * Keeps the player's fighter: `Init` replaces him, `CreateHit` starts a strike, and the clip's
 * event returns through `animationCallback` as `OnCreatedHit`. The side he faces is not stored but
 * read back from his pose. Health starts at 0 and is filled by `Init`, so before the first game
 * `GetHit` refuses hits and does not reach for a fighter who is not there.
 */
#include "hub/arcade/ArcadeMachinePlayerController.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void ArcadeMachinePlayerController::RotateAnimationData::Play(SceneObject& i_Fighter) {
    m_Tweens.Kill();
    m_Tweens = Tweens::Sequence(i_Fighter)
                   .Append(Tweens::ScaleY(i_Fighter, m_Scale, m_TimeToScale).Ease(m_EaseToScale))
                   .Append(Tweens::ScaleY(i_Fighter, 1, m_TimeToScale1).Ease(m_EaseToScale1));
}

bool ArcadeMachinePlayerController::IsLeft() const {
    // A yaw of -90 points him against this object's right, which gives a product of -1; a yaw of
    // 90 gives 1.
    return m_Player && Dot(Object().Right(), m_Player->Object().Forward()) < 0;
}

void ArcadeMachinePlayerController::SetIsLeft(bool i_IsLeft) {
    if (m_Player) m_Player->Object().SetLocalEuler({0, i_IsLeft ? -90 : 90, 0});
}

void ArcadeMachinePlayerController::Init() {
    m_Health = k_FullHealth;
    for (SceneObject* child : Object().Children()) child->Destroy();
    // The 90 degrees make him start facing right, as `SetIsLeft(false)` would.
    m_Player = Instantiate(m_Prefab, &Object(), Pose{Object().Position(), Object().Rotation() * Euler({0, 90, 0})});
    ListenUntilDestroyed(m_Player->OnAnimationV1, &ArcadeMachinePlayerController::animationCallback);
}

void ArcadeMachinePlayerController::CreateHit(bool i_IsLeft) {
    // The squash plays only on a real change of side; a second strike to the same side goes
    // straight to the clip.
    if (m_Player && IsLeft() != i_IsLeft) {
        SetIsLeft(i_IsLeft);
        m_RotateAnimationData.Play(m_Player->Object());
    }
    m_FighterController->StartHitAnimation(Animator(), false);
}

bool ArcadeMachinePlayerController::GetHit(Vec3 i_Direction) {
    if (IsDie() || m_IsInvulnerability) return false;
    m_IsInvulnerability = true;
    Tweens::After(*this, m_TimeInvulnerabilityAfterGetHit, [this] { m_IsInvulnerability = false; });
    // Needed in both cases below: a new knock-back replaces the old one, and a ragdoll must not be
    // dragged along by it.
    m_GetHitAnimationData.Tweens.Kill();

    --m_Health;
    if (IsDie()) {
        m_DieData.Dir = i_Direction + k_Up * m_DieData.ForceY;
        m_Player->StartRagdoll(m_DieData);
    } else {
        knockBack(i_Direction);
    }
    return true;
}

void ArcadeMachinePlayerController::knockBack(Vec3 i_Direction) {
    GetHitAnimationData& data = m_GetHitAnimationData;
    SceneObject& fighter = m_Player->Object();
    // The targets are places, not offsets. With a `Move` of 0.3, a push to the right takes him to
    // x 0.3 and back to 0, so a knock-back cut short by the next one leaves no lasting shift.
    const float x = i_Direction.x > 0 ? data.Move : -data.Move;
    data.Tweens = Tweens::Sequence(fighter)
                      .Append(Tweens::MoveLocalX(fighter, x, data.Time).Ease(eEase::OutSine))
                      .Append(Tweens::MoveLocalX(fighter, 0, data.Time).Ease(eEase::OutSine));
}

void ArcadeMachinePlayerController::animationCallback(CharacterController&, const std::string& i_Text) {
    if (IsDie()) return;
    const std::optional<AnimationEventData> event = AnimationEventData::FromText(i_Text);
    if (event && event->EventType == ArcadeMachineFighterController::eSkinAnimationEventType::CreateHit)
        OnCreatedHit.Raise(*this, *event);
}

} // namespace Cellblock
