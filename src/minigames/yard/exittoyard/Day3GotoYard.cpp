/*
 * Runs two versions of the walk out to the yard, one with a stop at a locker and one without. In
 * both, closing the hint starts play, the door's marker takes the joystick away and starts a
 * scripted walk, and the yard's trigger completes the level. The step in m_StateProgression keeps
 * these callbacks in order: the marker counts only during GotoMarker, and the yard only during
 * AnimationToTarget. The first version keeps the door's marker off until the locker is done.
 */
#include "minigames/yard/exittoyard/Day3GotoYard.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/Locker.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

namespace {

constexpr int k_LockerDoor = 1;

/// Follows the player at once, from the named pose of the zones.
void followWith(CameraRoot& io_Rig, const UniversalMainCameraController& i_Zones,
                UniversalMainCameraController::eDay3CameraName i_Name) {
    // When the zones have no pose of that name, the rig is left as it was.
    if (const Ref<CameraAnimation> pose = i_Zones.GetCameraAnimation(EnumName(i_Name)))
        io_Rig.StartFollowToPlayer(*pose, true);
}

/// Takes the joystick away at the door's marker, and leaves the camera where it is.
void stopAtDoor(PlayerMoveController& io_Mover, Marker& io_Marker, UniversalMainCameraController& io_Zones) {
    io_Mover.SetInputWorks(false);
    io_Marker.Hide();
    io_Zones.IsWork = false;
}

} // namespace

void Day3GotoYard::SetStateProgression(eStateProgression i_Progression) {
    // Stored before the event goes out, so a listener that asks for StateProgression gets the new
    // step.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day3GotoYard::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &Day3GotoYard::hintClosedCallback);
    if (m_Marker && m_Marker->Trigger()) Listen(m_Marker->Trigger()->OnTriggerUpdated, &Day3GotoYard::markerCallback);
    if (m_ExitToYardTrigger) Listen(m_ExitToYardTrigger->OnTriggerUpdated, &Day3GotoYard::yardCallback);
    if (m_LockerMarker && m_LockerMarker->Trigger())
        Listen(m_LockerMarker->Trigger()->OnTriggerUpdated, &Day3GotoYard::lockerMarkerCallback);
}

void Day3GotoYard::OnStart() {
    MiniGameBase::OnStart();
    followWith(CameraRoot(), *m_Day2MainCameraController, UniversalMainCameraController::eDay3CameraName::Gym);
    m_PlayerMoveController->SetInputWorks(true);
    // The door's marker stays off until lockerCompletedCallback turns it on, which puts the change
    // of clothes before the walk out.
    m_Marker->Object().SetActive(false);
    showAfterLocker(false);
}

void Day3GotoYard::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    // GotoMarker is also the initial step, so this can run before the hint is closed; the state is
    // then moved to Playing here, as hintClosedCallback would have done.
    if (State() == eState::Idle) SetState(eState::Playing);
    m_PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
}

void Day3GotoYard::hintClosedCallback() {
    SetState(eState::Playing);
    // The step already has this value at the start. Setting it again is what tells the listeners
    // that the walk has begun.
    SetStateProgression(eStateProgression::GotoMarker);
}

void Day3GotoYard::lockerMarkerCallback() {
    // The joystick stays off for the whole change and comes back in lockerCompletedCallback.
    m_PlayerMoveController->SetInputWorks(false);
    m_LockerMarker->Hide();
    m_Locker->ChangeSkin(*m_Player, *m_PlayerMoveController, k_LockerDoor,
                         GameConfig::Instance().Settings.Skin.PlayerSkinName(),
                         Bound(*this, &Day3GotoYard::lockerCompletedCallback));
}

void Day3GotoYard::lockerCompletedCallback() {
    m_PlayerMoveController->SetInputWorks(true);
    m_Marker->Object().SetActive(true);
    showAfterLocker(true);
}

void Day3GotoYard::markerCallback() {
    // The step changes below, so a later update from the same trigger, such as the player leaving
    // it, cannot start the walk a second time.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    stopAtDoor(*m_PlayerMoveController, *m_Marker, *m_Day2MainCameraController);
    // Set before the walk starts, because yardCallback ignores the yard's trigger during any other
    // step.
    SetStateProgression(eStateProgression::AnimationToTarget);
    m_PlayerMoveController->StartMove(m_Marker->Target(), true, {}, false);
}

void Day3GotoYard::yardCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // Leaving the trigger does not count, and neither does entering it before the scripted walk
    // has begun.
    if (!i_IsInside || m_StateProgression != eStateProgression::AnimationToTarget) return;
    setState(eState::Completed, m_DelayToCompleted);
    // The camera gives up its target at once, while the completed state is given
    // m_DelayToCompleted.
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
}

void Day3GotoYard::showAfterLocker(bool i_IsShown) {
    for (const Ref<SceneObject>& object : m_GoAfterLocker)
        if (object) object->SetActive(i_IsShown);
}

// Raises this class's own event, so listeners of Day3GotoYard's event hear nothing from this
// version.
void Day3GotoYardV2::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day3GotoYardV2::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &Day3GotoYardV2::hintClosedCallback);
    if (m_Marker && m_Marker->Trigger()) Listen(m_Marker->Trigger()->OnTriggerUpdated, &Day3GotoYardV2::markerCallback);
    if (m_ExitToYardTrigger) Listen(m_ExitToYardTrigger->OnTriggerUpdated, &Day3GotoYardV2::yardCallback);
}

void Day3GotoYardV2::OnStart() {
    MiniGameBase::OnStart();
    followWith(CameraRoot(), *m_Day2MainCameraController, UniversalMainCameraController::eDay3CameraName::InCell);
    m_PlayerMoveController->SetInputWorks(true);
    // With no locker to visit first, the door's marker is on from the start.
    m_Marker->Object().SetActive(true);
}

void Day3GotoYardV2::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    // Covers a skip made while the hint is still open, when the state is Idle but the step is
    // already GotoMarker.
    if (State() == eState::Idle) SetState(eState::Playing);
    m_PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
}

void Day3GotoYardV2::hintClosedCallback() {
    SetState(eState::Playing);
    SetStateProgression(eStateProgression::GotoMarker);
}

void Day3GotoYardV2::markerCallback() {
    // Lets the marker work once: the step moves on to AnimationToTarget below, and nothing here
    // sets it back.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    stopAtDoor(*m_PlayerMoveController, *m_Marker, *m_Day2MainCameraController);
    SetStateProgression(eStateProgression::AnimationToTarget);
    m_PlayerMoveController->StartMove(m_Marker->Target(), true, {}, false);
}

void Day3GotoYardV2::yardCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // Needs the step set by markerCallback, so the level completes only on an entry made after the
    // walk out has started.
    if (!i_IsInside || m_StateProgression != eStateProgression::AnimationToTarget) return;
    setState(eState::Completed, m_DelayToCompleted);
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
}

} // namespace Cellblock
