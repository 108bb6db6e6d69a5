/*
 * Runs batting as a loop of steps driven by the player's clips, the screens, the joystick and the
 * pitcher. The start camera's arrival plays the clip that takes the bat, the clip opens the hint,
 * and closing the hint brings the aim camera. A press then starts aiming and a release orders the
 * pitch. The flight time sets when to swing, the swing's clip event sends the ball off, and the
 * result leads back to AnimationToAim or ends the round. m_ShootTargetData carries the player's
 * choice from the release to the hit.
 */
#include "minigames/yard/baseball/Baseball.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/yard/baseball/BaseballBat.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"
#include "minigames/yard/baseball/BaseballUIRoot.h"
#include "minigames/yard/baseball/PitcherBase.h"
#include "minigames/yard/baseball/Screen_YardBaseballV2.h"
#include "ui/input/ButtonJoystickBaseball.h"

namespace Cellblock {
namespace {

constexpr float k_BatToHandTime = 0.25f; ///< seconds
constexpr float k_DelayAfterFreeShot = 0.7f; ///< seconds of game time
constexpr float k_DelayAfterHit = 0.2f; ///< seconds of game time

} // namespace

void Baseball::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    if (m_Pitcher.Pitcher) Listen(m_Pitcher.Pitcher->OnShoot, &Baseball::shootCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &Baseball::tapDownCallback);
    Listen(ButtonJoystickBaseball::TapUpBaseballListeners, &Baseball::tapUpBaseballCallback);
    Listen(BaseballUIRoot::OnStartHintClosed, &Baseball::hintClosedCallback);
    Listen(Screen_YardBaseballV2::OnAimHintClosed, &Baseball::hintClosedCallback);
}

void Baseball::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    m_Targets.clear();
    // Inactive targets are collected too, so the Reset below also reaches those that are switched
    // off.
    for (BaseballTargetBase* target : Object().GetAllInChildren<BaseballTargetBase>(eSearch::IncludeInactive))
        m_Targets.emplace_back(*target);
    // Dropped first so that a second start without completed() in between does not register the
    // callback twice.
    StopListening(m_Player->OnAnimationV1, &Baseball::animationCallback);
    Listen(m_Player->OnAnimationV1, &Baseball::animationCallback);

    m_ShadowStartData.Init(m_CamerasData.Start->TimeAnimation(), 0);
    for (const Ref<BaseballTargetBase>& target : m_Targets) target->Reset();
    activateCamera(m_CamerasData.Start, [this] { startPoseArrived(); });
}

void Baseball::startPoseArrived() {
    // The clip started here has to raise TakeObject, as that event is what leads on to StartHint.
    m_Player->Animator().SetTrigger(EnumName(eAnimatorParameters::BasebalTakeBat));
    m_Player->Animator().SetBool(EnumName(eAnimatorParameters::Baseball), true);
    for (const Ref<BaseballTargetBase>& target : m_Targets) target->UpdateMarker();
}

void Baseball::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// Events are matched by the enumerator's name, so a clip must spell them the same way. Other
// names, StrikeFinish and ObjectToGround among them, are ignored here.
void Baseball::animationCallback(CharacterController&, const std::string& i_Name) {
    if (i_Name == EnumName(eAnimatorEvents::TakeObject)) {
        m_BaseballBat->NewParentAnimation->SetNewParent(m_Player->Skin()->HandLeftSimpleEquip.Get(), k_BatToHandTime, 0,
                                                        eEase::OutSine);
        setStateProgression(eStateProgression::StartHint);
    } else if (i_Name == EnumName(eAnimatorEvents::BallStrike)) {
        strike();
    }
}

void Baseball::hintClosedCallback() {
    // Two different hint events arrive here; the first moves the step on and a second one is
    // dropped.
    if (m_StateProgression != eStateProgression::StartHint) return;
    setStateProgression(eStateProgression::CloseStartHint);
    // AnimationToAim is published when the camera has arrived, not when it sets out, so presses
    // during the move do nothing.
    activateCamera(m_CamerasData.Aim, [this] { setStateProgression(eStateProgression::AnimationToAim); });
}

void Baseball::tapDownCallback() {
    if (m_StateProgression == eStateProgression::AnimationToAim) setStateProgression(eStateProgression::Aim);
}

void Baseball::tapUpBaseballCallback(BaseballTargetLinker* i_Linker, Vec3 i_HitPoint) {
    if (m_StateProgression != eStateProgression::Aim) return;
    // Leaving Aim before the pitch keeps another release from ordering a second ball.
    setStateProgression(eStateProgression::Strike);
    // Null is a valid choice, for a release over no target; strike() then uses the hit point
    // alone.
    m_ShootTargetData.Target = i_Linker;
    m_ShootTargetData.HitPoint = i_HitPoint;
    m_Pitcher.Pitcher->Shoot(m_Pitcher.BallTargetPosition->Position());
}

void Baseball::shootCallback(BaseballBall& i_Ball, float i_FlightTime) {
    m_ShootTargetData.BaseballBall = i_Ball;
    const auto swing = [this] { m_Player->Animator().SetTrigger(EnumName(eAnimatorParameters::BaseballStrike)); };
    // With a lead of 0.3, a flight of 1 second waits 0.7 before the swing, while a flight of 0.2
    // gives -0.1 and swings at once.
    const float wait = i_FlightTime - m_ShootData.DelayToStartStrike;
    if (wait > 0) {
        StartTimer(wait, swing);
    } else {
        swing();
    }
}

void Baseball::strike() {
    BaseballBall* ball = m_ShootTargetData.BaseballBall.Get();
    if (!ball) return;
    // Each ball is struck once: a repeated BallStrike event finds no ball and returns above.
    m_ShootTargetData.BaseballBall = nullptr;
    if (ParticleSystem* particles = ball->HitParticles.Get()) {
        // Moved from the ball to the game, so the effect does not fly off with the ball.
        particles->Object().SetParent(&Object());
        particles->Object().SetActive(true);
        particles->Play();
    }
    m_HapticData.HitBall.Haptic();

    if (BaseballTargetLinker* linker = m_ShootTargetData.Target.Get()) {
        // The body stays kinematic on this path, because a tween moves the ball until it lands.
        ball->ShootToTarget(*linker, [this] { targetHitCallback(); });
        return;
    }
    // Has to come before the force, which a kinematic body would ignore.
    ball->Body->SetKinematic(false);
    const Vec3 direction = Normalized(m_ShootTargetData.HitPoint - ball->Object().Position());
    ball->Body->AddForce(direction * m_ShootData.FreeShootForce, eForceMode::Impulse);
    // This path never reaches targetHitCallback, so a miss neither wins nor loses and the player
    // aims again.
    StartTimer(k_DelayAfterFreeShot, [this] { setStateProgression(eStateProgression::AnimationToAim); });
}

// Bad targets do not count, and a list without a Good one gives false, just as when all of them
// are down.
bool Baseball::isAnyGoodStanding() const {
    for (const Ref<BaseballTargetBase>& target : m_Targets)
        if (target && target->TargetType() == BaseballTargetBase::eTargetType::Good && !target->IsDie()) return true;
    return false;
}

void Baseball::targetHitCallback() {
    BaseballTargetLinker* linker = m_ShootTargetData.Target.Get();
    BaseballTargetBase* target = linker ? linker->BaseballTarget.Get() : nullptr;
    if (!target) return;
    // Comes before isAnyGoodStanding, which asks IsDie; otherwise the last Good target would still
    // count as standing.
    target->Hit();
    if (target->TargetType() == BaseballTargetBase::eTargetType::Bad) {
        m_Player->Animator().SetTrigger(EnumName(eAnimatorParameters::BaseballFail));
        m_HapticData.HitFriend.Haptic();
        completed(eCompletedType::FailGameplay);
        return;
    }
    m_HapticData.HitEnemy.Haptic();
    if (isAnyGoodStanding()) {
        StartTimer(k_DelayAfterHit, [this] { setStateProgression(eStateProgression::AnimationToAim); });
        return;
    }
    m_Player->Animator().SetTrigger(EnumName(eAnimatorParameters::BaseballVictory));
    completed(eCompletedType::Victory);
}

void Baseball::completed(eCompletedType i_CompletedType) {
    Day6MiniGamePartBase::completed(i_CompletedType);
    // From here a late TakeObject event can no longer put the step back to StartHint.
    StopListening(m_Player->OnAnimationV1, &Baseball::animationCallback);
    setStateProgression(eStateProgression::Completed);
}

} // namespace Cellblock
