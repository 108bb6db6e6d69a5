/*
 * Chains the gym level together: closing the hint starts the walk, the marker starts the skin
 * change, and each finished part starts the next through a callback. Treadmill, kettlebell and
 * barbell all receive the same character and move controller, which therefore have to outlive the
 * chain. After the first two parts `victoryPause` holds a pose before the next start; the
 * barbell's end completes the level instead. `m_StateProgression` covers only the way to the
 * locker, since the later order lives in the callbacks.
 */
#include "minigames/yard/gym/MiniGameGym.h"

#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/Locker.h"
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/Treadmill.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

namespace {

// Turns a member function into the completion event that a part expects. The lambda keeps a `Ref`
// and tests it first, so an end reported after the reference has gone empty is dropped.
template <class TLevel>
MiniGamePartBase::CompletedEvent
partCallback(TLevel& i_Level, void (TLevel::*i_Method)(MiniGamePartBase&, MiniGamePartBase::eCompletedType)) {
    return [level = Ref(i_Level), i_Method](MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type) {
        if (level) (level.Get()->*i_Method)(i_Part, i_Type);
    };
}

} // namespace

void MiniGameGym::SetStateProgression(eStateProgression i_Progression) {
    // The field changes before the event, so a listener that asks `StateProgression()` already
    // gets the new step.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void MiniGameGym::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &MiniGameGym::hintClosedCallback);
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &MiniGameGym::markerUpdatedCallback);
}

void MiniGameGym::OnStart() {
    MiniGameBase::OnStart();
    // With `m_InitStart` off, input, camera and screen are left alone. The marker still works,
    // because `GotoMarker` is the step's initial value.
    if (!m_InitStart) return;
    m_PlayerMoveController->SetInputWorks(true);
    const auto zone = UniversalMainCameraController::eDay3CameraName::InCell;
    if (const Ref<CameraAnimation> pose = m_UniversalMainCameraController->GetCameraAnimation(EnumName(zone)))
        pose->Activate(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void MiniGameGym::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // Only the player is moved; the marker's trigger then carries the level on in the usual way.
    if (m_StateProgression == eStateProgression::GotoMarker)
        m_PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
}

void MiniGameGym::hintClosedCallback() {
    if (!m_InitStart) return;
    SetState(eState::Playing);
    SetStateProgression(eStateProgression::GotoMarker);
}

void MiniGameGym::markerUpdatedCallback() {
    // The trigger may report again while the player stands in it. Leaving `GotoMarker` below makes
    // the first report the only one that starts the locker.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    m_PlayerMoveController->SetInputWorks(false);
    m_Marker->Hide();
    SetStateProgression(eStateProgression::AnimationMarker);
    m_LockerData.Locker->ChangeSkin(*m_CharacterPlayerGymTreadmill, *m_PlayerMoveController, m_LockerData.DoorIndex,
                                    m_LockerData.SkinName, Bound(*this, &MiniGameGym::lockerCompletedCallback),
                                    m_LockerData.ExtraStep);
}

void MiniGameGym::lockerCompletedCallback() {
    // The `true` marks the run as free, so the treadmill goes from its camera move to the tutorial
    // without asking.
    m_Treadmill->StartMiniGame(m_CharacterPlayerGymTreadmill.Get(), m_PlayerMoveController.Get(), true,
                               partCallback(*this, &MiniGameGym::treadmillCompletedCallback));
}

// The result type is ignored, so a part that ends without a victory still leads to the next one.
void MiniGameGym::treadmillCompletedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType) {
    StartRoutine(victoryPause(m_TreadmillVictoryTime, Bound(*this, &MiniGameGym::startKettlebell)));
}

void MiniGameGym::kettlebellCompletedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType) {
    StartRoutine(victoryPause(m_KetterbellVictoryTime, Bound(*this, &MiniGameGym::startBarbell)));
}

void MiniGameGym::barbellCompletedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType) {
    // Raised before the delayed completion, so listeners can react while the last pose is still
    // playing.
    OnAllCompleted.Raise(*this);
    m_CamerasData.Vicotry->Activate();
    m_CharacterPlayerGymTreadmill->StartWinAnimation(true);
    setState(eState::Completed, m_DelayToCompleted);
}

// The pose is stopped before `i_Next` runs, so the next exercise doesn't begin with the win
// animation still on.
Routine MiniGameGym::victoryPause(float i_Seconds, Action i_Next) {
    m_CharacterPlayerGymTreadmill->StartWinAnimation(false);
    co_await WaitIfPositive(i_Seconds);
    m_CharacterPlayerGymTreadmill->StopWinAnimation();
    i_Next();
}

void MiniGameGym::startKettlebell() {
    m_Kettlebell->StartMiniGame(m_CharacterPlayerGymTreadmill.Get(), m_PlayerMoveController.Get(), true,
                                partCallback(*this, &MiniGameGym::kettlebellCompletedCallback));
}

void MiniGameGym::startBarbell() {
    m_GymBarbell->StartMiniGame(m_CharacterPlayerGymTreadmill.Get(), m_PlayerMoveController.Get(), true,
                                partCallback(*this, &MiniGameGym::barbellCompletedCallback));
}

} // namespace Cellblock
