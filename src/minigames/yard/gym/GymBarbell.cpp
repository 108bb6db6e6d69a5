/*
 * Takes the lifter through one barbell exercise: he walks to the machine, may be asked a question,
 * sees the tutorial, then lifts step by step. Events from the screen, the tap input and the
 * lifter's own clips drive it, and m_StateProgression decides which of the screen's answers count.
 * Victory comes from the clip that puts the bar down, not from the input's last tap. The run ends
 * in completed, and preCompletedAction later brings the step back to WaitStart for another go.
 */
#include "minigames/yard/gym/GymBarbell.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/InteractiveAnimationBlink.h"
#include "minigames/yard/gym/BarbellObject.h"
#include "minigames/yard/gym/GymScreens.h"
#include "ui/input/BarbellInput.h"

namespace Cellblock {

namespace {

constexpr float k_DelayToPlay = 0.3f; ///< real seconds from the tutorial's button to the bar

} // namespace

void GymBarbell::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void GymBarbell::StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController,
                               bool i_IsFree, CompletedEvent i_CompletedEvent) {
    // A call during a run, or without a player, is dropped whole: nothing changes and
    // i_CompletedEvent is not called.
    if (m_StateProgression != eStateProgression::WaitStart || !i_Player || !i_PlayerMoveController) return;
    SetStateProgression(eStateProgression::GotoInitPosition);
    m_PlayerData = {*i_PlayerMoveController, *i_Player};
    // Added for each run and taken off again in completed, so repeated runs do not handle the same
    // clip event twice.
    ListenUntilDestroyed(i_Player->OnAnimationV1, &GymBarbell::animationCallback);
    m_IsFree = i_IsFree;
    startMiniGame(std::move(i_CompletedEvent));
    m_Camera->Activate();
    // The shadows get the camera's time and delay, so both changes run together.
    m_ShadowStartData.Init(m_Camera->Time(), m_Camera->Delay());
    walkToMachine(*i_PlayerMoveController, m_EnterPathes, Bound(*this, &GymBarbell::arrivedCallback));
}

void GymBarbell::StartSuccessAnimation() {
    for (const Ref<ParticleSystem>& particles : m_SuccessPartiels)
        if (particles) particles->Play();
    if (m_BlinkAnimation) m_BlinkAnimation->StartAnimation();
}

void GymBarbell::OnEnable() {
    GymMiniGameBase::OnEnable();
    Listen(BarbellInput::OnTapDown, &GymBarbell::tapDownCallback);
    Listen(BarbellInput::OnStateUpdated, &GymBarbell::stepCallback);
    Listen(BarbellInput::OnCompleted, &GymBarbell::barCompletedCallback);
    Listen(Screen_GymBarbell::OnQuestionYes, &GymBarbell::questionYesCallback);
    Listen(Screen_GymBarbell::OnQuestionNo, &GymBarbell::questionNoCallback);
    Listen(Screen_GymBarbell::OnTutorialCompleted, &GymBarbell::tutorialCompletedCallback);
}

void GymBarbell::completed(eCompletedType i_CompletedType) {
    SetStateProgression(eStateProgression::GameOver);
    CharacterController& player = *m_PlayerData.CharacterController;
    // Clears the last step's index, so the next run does not begin with the animator still on an
    // old lift.
    player.Animator().SetInteger(EnumName(eAnimatorParameters::BarbellIndex), k_NoStep);
    StopListening(player.OnAnimationV1, &GymBarbell::animationCallback);
    if (i_CompletedType == eCompletedType::Victory) raiseBuff(player);
    GymMiniGameBase::completed(i_CompletedType);
}

void GymBarbell::preCompletedAction() {
    SetStateProgression(eStateProgression::Completed);
    // StartMiniGame accepts a call only in WaitStart, so the exercise cannot be played again
    // before this has run.
    afterCompleted([this] { SetStateProgression(eStateProgression::WaitStart); });
}

void GymBarbell::arrivedCallback() {
    // A free exercise skips the question and goes straight to the tutorial.
    SetStateProgression(m_IsFree ? eStateProgression::Tutorial : eStateProgression::Question);
}

void GymBarbell::questionYesCallback() {
    if (m_StateProgression == eStateProgression::Question) SetStateProgression(eStateProgression::Tutorial);
}

void GymBarbell::questionNoCallback() {
    // Refusing uses the same ending as a finished run, which also removes the clip listener added
    // at the start.
    if (m_StateProgression == eStateProgression::Question) completed(eCompletedType::FailRV);
}

void GymBarbell::tutorialCompletedCallback() {
    if (m_StateProgression != eStateProgression::Tutorial) return;
    // Leaving Tutorial at once makes a second press of the button, during the short wait below,
    // fail the check above.
    SetStateProgression(eStateProgression::WaitStartMiniGame);
    m_PlayerData.CharacterController->Animator().SetTrigger(EnumName(eAnimatorParameters::Barbell));
    Tweens::After(*this, k_DelayToPlay, [this] { SetStateProgression(eStateProgression::MiniGame); });
}

void GymBarbell::animationCallback(CharacterController& i_Character, const std::string& i_Event) {
    if (i_Event == EnumName(eAnimatorEvents::BarbellToHand)) {
        if (i_Character.Skin()) m_BarbellObject->MoveToHands(*i_Character.Skin()->Barbell);
    } else if (i_Event == EnumName(eAnimatorEvents::BarbellStateCompleted)) {
        // Passes the end of a step's movement on to the listeners; the exercise's own step does
        // not change.
        OnStateBarbelUpdated.Raise(*this);
    } else if (i_Event == EnumName(eAnimatorEvents::BarbellToLand)) {
        m_BarbellObject->MoveDefault();
        completed(eCompletedType::Victory);
    }
}

void GymBarbell::stepCallback(int i_Index) {
    // The input's events are not tied to one exercise, and no player is known here before the
    // first run.
    if (!m_PlayerData.CharacterController) return;
    m_HapticData.State.Haptic();
    m_PlayerData.CharacterController->Animator().SetInteger(EnumName(eAnimatorParameters::BarbellIndex), i_Index);
    StartSuccessAnimation();
}

} // namespace Cellblock
