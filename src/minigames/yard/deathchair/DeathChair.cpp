/*
 * Runs the rescue as a chain of progress steps, most of them joined by camera moves. Closing the
 * hint starts the clock and the first step; taps are then sent to the handler of the current step,
 * while the helmet has an input event of its own. A finished step calls moveTo, which enters an
 * in-between step until the camera arrives. OnUpdate counts the time down alongside, and fail can
 * break into the chain until the helmet is off.
 */
#include "minigames/yard/deathchair/DeathChair.h"

#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DeathChairData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigames/yard/deathchair/CharacterDeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/input/DeathChairRemoveHelmetInput.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {
namespace {

using eProgress = DeathChair::eProgressState;

const MiniGamesData::DeathChairData& tuning() {
    return GameConfig::Instance().MiniGames.DeathChair;
}

} // namespace

void DeathChair::SetProgressState(eProgressState i_ProgressState) {
    if (i_ProgressState == m_ProgressState) return;
    // Stored before the event, so listeners that ask for the state get the new one.
    m_ProgressState = i_ProgressState;
    OnProgressStateUpdated.Raise(*this, m_ProgressState);
}

const DeathChair::LockData* DeathChair::CurrentLockData() const {
    // The index ends one past the last lock: with two locks, 0 and 1 give an entry and 2 gives
    // null.
    return std::size_t(m_LockIndex) < m_LockDatas.size() ? &m_LockDatas[std::size_t(m_LockIndex)] : nullptr;
}

void DeathChair::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &DeathChair::tapDownCallback);
    Listen(DeathChairRemoveHelmetInput::OnDown, &DeathChair::helmetDownCallback);
    Listen(Screen_MiniGameBase::OnHintClosed, &DeathChair::hintClosedCallback);
}

void DeathChair::OnStart() {
    MiniGameBase::OnStart();
    m_Cameras.Idle->Activate();
}

void DeathChair::OnUpdate() {
    // The clock also runs during the camera moves between steps, and stops for good at Completed
    // or Fail, so fail is called once.
    if (State() != eState::Playing || m_ProgressState == eProgress::Completed || m_ProgressState == eProgress::Fail ||
        !tuning().HaveTimer)
        return;
    m_TimerNow -= Time::Delta();
    // Listeners can get a value below zero in the last frame, as the check comes after the event.
    OnTimerUpdated.Raise(*this, m_TimerNow);
    if (m_TimerNow < 0) fail();
}

void DeathChair::hintClosedCallback() {
    // Only the first closed hint starts the game; a later one would reset the clock and the
    // progress.
    if (std::exchange(m_IsHintClosed, true)) return;
    activateCamera(m_Cameras.DeathBox, Bound(*this, &DeathChair::startPlaying));
}

void DeathChair::startPlaying() {
    // Set before the state changes, so their listeners already find the full time.
    m_TimerNow = tuning().Timer;
    SetState(eState::Playing);
    SetProgressState(eProgress::HitToPowerBox);
}

void DeathChair::tapDownCallback() {
    switch (m_ProgressState) {
    case eProgress::HitToPowerBox: hitPowerBox(); break;
    case eProgress::CutTheCable: cutCable(); break;
    case eProgress::Lock: hitLock(); break;
    // The in-between steps land here, so taps during a camera move are lost.
    default: break;
    }
}

void DeathChair::hitPowerBox() {
    m_HapticData.Action.Haptic();
    Animator* box = m_HitToPowerBoxData.Animator;
    // With a limit of 3, taps 1 and 2 play the hit and tap 3 opens the box.
    if (++m_HitToPowerBoxData.HitCountNow < tuning().HitCountToPowerBox) {
        if (box) box->SetTrigger(EnumName(eHitBoxAnimatorParameters::Hit));
        return;
    }
    m_HapticData.PowerBoxDestroyed.Haptic();
    if (box) box->SetBool(EnumName(eHitBoxAnimatorParameters::Open), true);
    moveTo(eProgress::AnimationToCutTheCable, m_Cameras.Cable, eProgress::CutTheCable);
}

void DeathChair::cutCable() {
    m_DeathChairPowerBox->TryToCut(
        [this] {
            m_HapticData.WrongAction.Haptic();
            wrongAction();
        },
        [this] { m_HapticData.Action.Haptic(); });
    if (m_DeathChairPowerBox->IsCompleted())
        moveTo(eProgress::AnimationToLock, CurrentLockData()->CameraAnimation, eProgress::Lock);
}

void DeathChair::hitLock() {
    DeathChairHandLock& lock = *CurrentLockData()->Lock;
    lock.Hit();
    m_HapticData.Action.Haptic();
    if (!lock.IsCompleted()) return;
    m_HapticData.LockDestroyed.Haptic();
    // Moved on first, so that CurrentLockData gives the next lock, or null after the last, which
    // sends the player on to the helmet.
    ++m_LockIndex;
    if (const LockData* next = CurrentLockData())
        moveTo(eProgress::AnimationToLock, next->CameraAnimation, eProgress::Lock);
    else
        moveTo(eProgress::AnimationToRemoveHelmet, m_Cameras.Helmet, eProgress::RemoveHelmet);
}

void DeathChair::helmetDownCallback(bool i_IsGoodAction, bool i_IsCompleted) {
    if (m_ProgressState != eProgress::RemoveHelmet) return;
    if (!i_IsGoodAction) {
        m_HapticData.WrongAction.Haptic();
        return wrongAction();
    }
    m_HapticData.Action.Haptic();
    if (!i_IsCompleted) return;
    m_HapticData.HelmetDestroyed.Haptic();
    // Ends the countdown before the last camera move, so he can't die once the helmet is off.
    SetProgressState(eProgress::Completed);
    m_CharacterDeathChair->BreakHelmet(*m_HelmetBreakPosition);
    activateCamera(m_Cameras.Completed, Bound(*this, &DeathChair::run));
}

void DeathChair::run() {
    m_CharacterDeathChair->RunFromRoom();
    setState(eState::Completed, m_DelayToCompleted);
}

// The penalty is taken whether or not the countdown runs.
void DeathChair::wrongAction() {
    m_CharacterDeathChair->PlayHitAnimation();
    // This may take the clock below zero, but the failure itself is left to the next OnUpdate: 3 s
    // less a penalty of 5 gives -2, and he dies only if the timer is in use.
    m_TimerNow -= tuning().WrongCableCutTime;
    OnWrongTimerAction.Raise(*this);
}

void DeathChair::moveTo(eProgressState i_Move, const Ref<CameraAnimation>& i_Pose, eProgressState i_Next) {
    SetProgressState(i_Move);
    activateCamera(i_Pose, [self = Ref<DeathChair>(*this), i_Next] {
        // Without the check for Fail, a camera move that ends after the time is up would put the
        // game back into a playable step.
        if (self && self->m_ProgressState != eProgress::Fail) self->SetProgressState(i_Next);
    });
}

void DeathChair::fail() {
    // The step changes at once, which blocks taps and the clock, while the death waits for the
    // camera to arrive.
    SetProgressState(eProgress::Fail);
    activateCamera(m_Cameras.Fail, Bound(*this, &DeathChair::die));
}

void DeathChair::die() {
    m_HapticData.Fail.Haptic();
    m_CharacterDeathChair->PlayDeath();
    setState(eState::Fail, m_DelayToFail);
}

} // namespace Cellblock
