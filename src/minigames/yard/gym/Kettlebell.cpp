/*
 * Runs the kettlebell exercise as a chain of steps, each announced by an event that
 * Screen_Kettlebell turns into panels. A start walks the player to the machine; on arrival comes
 * the question, or straight away the tutorial if the run is free. Closing the tutorial starts the
 * lifter's animation, and from there his clips drive the run: one event puts the kettlebell in his
 * hands and leads to play, another reports it down and wins. Taps on the timing bar only change
 * the swing's speed and, at the last one, let the animation finish.
 */
#include "minigames/yard/gym/Kettlebell.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/AnimatorFloatSetter.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/yard/gym/GymScreens.h"
#include "minigames/yard/gym/KettlebellObject.h"
#include "ui/input/KettlebellInput.h"

namespace Cellblock {

namespace {

constexpr float k_DelayToPlay = 1.5f; ///< real seconds from the kettlebell reaching the hands to the bar
constexpr float k_VelocityTime = 0.3f; ///< seconds of a change of swing

} // namespace

void Kettlebell::PlayerData::Init() {
    // Without a character the setter becomes null, so one from an earlier run is not kept.
    AnimatorFloatSetter =
        CharacterController ? CharacterController->Object().Get<Cellblock::AnimatorFloatSetter>() : nullptr;
}

void Kettlebell::SetStateProgression(eStateProgression i_Progression) {
    // The field changes before the event, so a listener that asks for the step gets the new one.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Kettlebell::StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController,
                               bool i_IsFree, CompletedEvent i_CompletedEvent) {
    if (m_StateProgression != eStateProgression::WaitStart || !i_Player || !i_PlayerMoveController) return;
    // Leaving WaitStart at once makes a second start during the run fail the check above.
    SetStateProgression(eStateProgression::GotoInitPosition);
    m_PlayerData.PlayerMoveController = *i_PlayerMoveController;
    m_PlayerData.CharacterController = *i_Player;
    // Paired with StopListening in completed; without that, a second run on the same player would
    // handle each clip event twice.
    ListenUntilDestroyed(i_Player->OnAnimationV1, &Kettlebell::animationCallback);
    m_PlayerData.Init();
    m_IsFree = i_IsFree;
    startMiniGame(std::move(i_CompletedEvent));
    m_Camera->Activate();
    m_ShadowStartData.Init(m_Camera->Time(), m_Camera->Delay());
    walkToMachine(*i_PlayerMoveController, m_EnterPathes, Bound(*this, &Kettlebell::arrivedCallback));
}

void Kettlebell::OnEnable() {
    GymMiniGameBase::OnEnable();
    Listen(KettlebellInput::OnGood, &Kettlebell::goodCallback);
    Listen(KettlebellInput::OnFail, &Kettlebell::failCallback);
    Listen(Screen_Kettlebell::OnQuestionYes, &Kettlebell::questionYesCallback);
    Listen(Screen_Kettlebell::OnQuestionNo, &Kettlebell::questionNoCallback);
    Listen(Screen_Kettlebell::OnTutorialCompleted, &Kettlebell::tutorialCompletedCallback);
}

void Kettlebell::nextStateDebugCallback() {
    using enum eStateProgression;
    if (m_StateProgression < Question || m_StateProgression > MiniGame) return;
    // Relies on the enum's order. From Tutorial, for instance, it raises WaitStartMiniGame and
    // then MiniGame, so the screen passes through each remaining panel change before the win.
    for (const eStateProgression step : {Question, Tutorial, WaitStartMiniGame, MiniGame})
        if (m_StateProgression < step) SetStateProgression(step);
    m_KettlebellObject->MoveDefault();
    completed(eCompletedType::Victory);
}

void Kettlebell::completed(eCompletedType i_CompletedType) {
    SetStateProgression(eStateProgression::GameOver);
    CharacterController& player = *m_PlayerData.CharacterController;
    // A normal win has already cleared this at the last tap; a debug win has not.
    player.Animator().SetBool(EnumName(eAnimatorParameters::Kettlebell), false);
    StopListening(player.OnAnimationV1, &Kettlebell::animationCallback);
    // The buff is raised before the base announces the result, so listeners to the win meet the
    // new level.
    if (i_CompletedType == eCompletedType::Victory) raiseBuff(player);
    GymMiniGameBase::completed(i_CompletedType);
}

void Kettlebell::preCompletedAction() {
    SetStateProgression(eStateProgression::Completed);
    // Until this delay is over the step is Completed, and StartMiniGame turns new starts away.
    afterCompleted([this] { SetStateProgression(eStateProgression::WaitStart); });
}

void Kettlebell::arrivedCallback() {
    SetStateProgression(m_IsFree ? eStateProgression::Tutorial : eStateProgression::Question);
}

void Kettlebell::questionYesCallback() {
    if (m_StateProgression == eStateProgression::Question) SetStateProgression(eStateProgression::Tutorial);
}

void Kettlebell::questionNoCallback() {
    // A declined video ends the run without a buff, and the gym's event reports it as not won.
    if (m_StateProgression == eStateProgression::Question) completed(eCompletedType::FailRV);
}

void Kettlebell::tutorialCompletedCallback() {
    if (m_StateProgression != eStateProgression::Tutorial) return;
    SetStateProgression(eStateProgression::WaitStartMiniGame);
    Animator& animator = m_PlayerData.CharacterController->Animator();
    // The slowest rate is set before the animation is switched on, so the lift does not begin at
    // the speed left by the previous run.
    animator.SetFloat(EnumName(eAnimatorParameters::KettlebellVelocity), m_KettlebellVelocity.Min);
    animator.SetBool(EnumName(eAnimatorParameters::Kettlebell), true);
}

void Kettlebell::animationCallback(CharacterController& i_Character, const std::string& i_Event) {
    if (i_Event == EnumName(eAnimatorEvents::KettlebellToHand)) {
        // With no skin there are no hands to move it to; the kettlebell stays put, but play still
        // follows.
        if (i_Character.Skin()) m_KettlebellObject->MoveToHands(*i_Character.Skin()->Kettlebell);
        Tweens::After(*this, k_DelayToPlay, [this] { SetStateProgression(eStateProgression::MiniGame); });
    } else if (i_Event == EnumName(eAnimatorEvents::KettlebellToLand)) {
        // The win is counted here, when the clip reports the kettlebell down, and not at the last
        // tap.
        m_KettlebellObject->MoveDefault();
        completed(eCompletedType::Victory);
    }
}

void Kettlebell::goodCallback(int i_ZoneFreeCount, int i_ZoneCount, float, bool i_IsCompleted) {
    m_HapticData.Good.Haptic();
    // Maps the zones left to 0..1: of 4 zones, 4 left gives 0, 2 left gives 2/3 and 1 left gives
    // 1, so a range of 1 to 2 yields rates 1, 1.67 and 2. A single zone would make both ends of
    // the range equal, hence the separate 0.
    const float open = i_ZoneCount == 1 ? 0 : InverseLerp(float(i_ZoneCount), 1, float(i_ZoneFreeCount));
    setVelocity(Lerp(m_KettlebellVelocity.Min, m_KettlebellVelocity.Max, open));
    if (!i_IsCompleted) return;
    m_HapticData.Completed.Haptic();
    if (m_PlayerData.CharacterController)
        m_PlayerData.CharacterController->Animator().SetBool(EnumName(eAnimatorParameters::Kettlebell), false);
}

void Kettlebell::failCallback() {
    m_HapticData.Fail.Haptic();
    // A miss costs only speed: the next good tap works the rate out from its zone counts again.
    setVelocity(m_KettlebellVelocity.Min);
}

void Kettlebell::setVelocity(float i_Velocity) {
    // Without a setter the swing keeps the rate given when the tutorial closed.
    if (m_PlayerData.AnimatorFloatSetter)
        m_PlayerData.AnimatorFloatSetter->SetFloat(EnumName(eAnimatorParameters::KettlebellVelocity), i_Velocity,
                                                   k_VelocityTime);
}

} // namespace Cellblock
