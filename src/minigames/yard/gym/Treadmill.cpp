/*
 * Runs the treadmill as a chain of steps: the player walks to the machine, the camera moves in, an
 * optional question and the tutorial follow, and then `OnUpdate` turns holding into speed and good
 * speed into winning seconds. Input callbacks only set `m_IsInput`; the speed itself changes once
 * a frame. Victory, refusal and the debug skip all end in `completed`, and the step finally
 * returns to `WaitStart`, which allows another run. Speeds, band and winning time come from the
 * game config.
 */
#include "minigames/yard/gym/Treadmill.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/GymData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/yard/gym/GymScreens.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>

namespace Cellblock {

namespace {

const MiniGamesData::GymData::TreadmillData& tuning() {
    return GameConfig::Instance().MiniGames.Gym.Treadmill;
}

} // namespace

void Treadmill::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

float Treadmill::WinSecondsProgress() const {
    // `m_WinSeconds` is kept between 0 and `SecondsToWin`, so the share stays between 0 and 1.
    // That needs a winning time above zero.
    return m_WinSeconds / tuning().SecondsToWin;
}

bool Treadmill::IsGoodVelocity() const {
    return tuning().VelocityRangeMin < m_Velocity && m_Velocity < tuning().VelocityRangeMax;
}

void Treadmill::StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController,
                              bool i_IsFree, CompletedEvent i_CompletedEvent) {
    // A call in the wrong step or with a null argument is dropped without calling the completion
    // event.
    if (m_StateProgression != eStateProgression::WaitStart || !i_Player || !i_PlayerMoveController) return;
    m_PlayerData = {*i_PlayerMoveController, *i_Player};
    m_IsInput = false;
    // The same machine can be used again, so speed and seconds left from an earlier run are
    // cleared here.
    m_Velocity = 0;
    m_WinSeconds = 0;
    m_IsFree = i_IsFree;
    startMiniGame(std::move(i_CompletedEvent));
    walkToMachine(*i_PlayerMoveController, m_EnterPaths, Bound(*this, &Treadmill::arrivedCallback));
}

void Treadmill::OnEnable() {
    GymMiniGameBase::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &Treadmill::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &Treadmill::tapUpCallback);
    Listen(Screen_Treadmill::OnQuestionYes, &Treadmill::questionYesCallback);
    Listen(Screen_Treadmill::OnQuestionNo, &Treadmill::questionNoCallback);
    Listen(Screen_Treadmill::OnTutorialCompleted, &Treadmill::tutorialCompletedCallback);
}

void Treadmill::OnUpdate() {
    if (m_StateProgression != eStateProgression::MiniGame || !m_PlayerData.CharacterController) return;
    // The local name hides the function, hence the qualified call.
    const auto& tuning = Cellblock::tuning();
    const float delta = Time::Delta();
    // Counts down outside the good band too, so the first tick after coming back into it may
    // follow at once.
    m_HapticData.AddProgressDelayNow -= delta;

    // Both rates are added, so the one for letting go has to be negative to slow the runner. At
    // -0.5, for example, a frame of 0.02 seconds takes 0.01 off the speed.
    m_Velocity += (m_IsInput ? tuning.InputAddVelocity : tuning.InputRemoveVelocity) * delta;
    m_Velocity = std::clamp(m_Velocity, 0.f, 1.f);
    m_PlayerData.CharacterController->Animator().SetFloat(EnumName(eAnimatorParameters::TreadmillVelocity), m_Velocity);

    if (IsGoodVelocity()) {
        if (m_HapticData.AddProgressDelayNow < 0) {
            m_HapticData.AddProgressDelayNow = m_HapticData.AddProgressDelay;
            m_HapticData.AddProgress.Haptic();
        }
        m_WinSeconds += delta;
        // The seconds must pass the limit, not just meet it. With a limit of 10, a frame of 0.02
        // takes 9.99 to 10.01, which is cut back to 10 and wins.
        if (m_WinSeconds > tuning.SecondsToWin) {
            m_IsInput = false;
            m_WinSeconds = tuning.SecondsToWin;
            return completed(eCompletedType::Victory);
        }
    } else {
        // This rate is added as well, so it drains the seconds only when negative; the clamp below
        // stops the loss at zero.
        m_WinSeconds += tuning.LoseVelocity * delta;
    }
    m_WinSeconds = std::clamp(m_WinSeconds, 0.f, tuning.SecondsToWin);
}

void Treadmill::nextStateDebugCallback() {
    using enum eStateProgression;
    // Relies on the order in which the enum's steps are declared. Before the question and after
    // the end of the game the skip does nothing.
    if (m_StateProgression < Question || m_StateProgression > MiniGame) return;
    // Passes through each later step so that listeners see none left out: from `Question`, both
    // `Tutorial` and `MiniGame` are raised; from `MiniGame`, nothing is.
    for (const eStateProgression step : {Question, Tutorial, MiniGame})
        if (m_StateProgression < step) SetStateProgression(step);
    m_IsInput = false;
    completed(eCompletedType::Victory);
}

void Treadmill::completed(eCompletedType i_CompletedType) {
    // Leaving `MiniGame` first makes `OnUpdate` and new presses stop counting before the rest of
    // the ending runs.
    SetStateProgression(eStateProgression::GameOver);
    Animator& animator = m_PlayerData.CharacterController->Animator();
    animator.SetBool(EnumName(eAnimatorParameters::Treadmill), false);
    if (i_CompletedType == eCompletedType::Victory) {
        if (m_CompletedParticles) m_CompletedParticles->Play();
        raiseBuff(*m_PlayerData.CharacterController);
    }
    GymMiniGameBase::completed(i_CompletedType);
}

void Treadmill::preCompletedAction() {
    SetStateProgression(eStateProgression::Completed);
    // Without this return to `WaitStart`, `StartMiniGame` would refuse every later run.
    afterCompleted([this] { SetStateProgression(eStateProgression::WaitStart); });
}

void Treadmill::arrivedCallback() {
    Animator& animator = m_PlayerData.CharacterController->Animator();
    animator.SetBool(EnumName(eAnimatorParameters::Treadmill), true);
    animator.SetFloat(EnumName(eAnimatorParameters::TreadmillVelocity), m_Velocity);
    m_ShadowStartData.Init(m_Camera->Time(), m_Camera->Delay());
    activateCamera(m_Camera, [this] {
        // Set only once the camera has arrived, so no question or tutorial step is raised during
        // its move.
        SetStateProgression(m_IsFree ? eStateProgression::Tutorial : eStateProgression::Question);
    });
}

void Treadmill::questionYesCallback() {
    if (m_StateProgression == eStateProgression::Question) SetStateProgression(eStateProgression::Tutorial);
}

void Treadmill::questionNoCallback() {
    // A refusal takes the common ending, which also clears the running pose set on arrival, but
    // gives no buff.
    if (m_StateProgression == eStateProgression::Question) completed(eCompletedType::FailRV);
}

void Treadmill::tutorialCompletedCallback() {
    if (m_StateProgression == eStateProgression::Tutorial) SetStateProgression(eStateProgression::MiniGame);
}

void Treadmill::tapDownCallback() {
    // A finger already down when the tutorial ends doesn't count until it is pressed again.
    // Releases are taken in every step, so the input can't stay on.
    if (m_StateProgression != eStateProgression::MiniGame) return;
    m_IsInput = true;
    m_HapticData.Down.Haptic();
}

} // namespace Cellblock
