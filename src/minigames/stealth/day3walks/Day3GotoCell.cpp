/*
 * Leads the player first to a locker and then to the exit marker. At the start the exit and the
 * objects listed for later are hidden; the locker marker blocks the input and starts the change of
 * clothes, and its completion callback gives the input back and shows them. Touching the exit
 * marker then completes the mission.
 */
#include "minigames/stealth/day3walks/Day3GotoCell.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/screens/MenuManager.h"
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

} // namespace

void Day3GotoCell::SetStateProgression(eStateProgression i_Progression) {
    // Stored before the event is raised, so listeners that ask for the step get the new one.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day3GotoCell::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &Day3GotoCell::hintClosedCallback);
    // A marker that is unset or has no trigger is skipped, and its callback then never runs.
    if (m_Marker && m_Marker->Trigger()) Listen(m_Marker->Trigger()->OnTriggerUpdated, &Day3GotoCell::markerCallback);
    if (m_LockerMarker && m_LockerMarker->Trigger())
        Listen(m_LockerMarker->Trigger()->OnTriggerUpdated, &Day3GotoCell::lockerMarkerCallback);
}

void Day3GotoCell::OnStart() {
    MiniGameBase::OnStart();
    const auto gym = UniversalMainCameraController::eDay3CameraName::Gym;
    // If the controller has no pose of that name, the camera is left as it is.
    if (const Ref<CameraAnimation> pose = m_Day2MainCameraController->GetCameraAnimation(EnumName(gym)))
        CameraRoot().StartFollowToPlayer(*pose, true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
    m_Day2MainCameraController->IsWork = false;
    m_PlayerMoveController->SetInputWorks(true);
    m_Marker->Object().SetActive(false);
    showAfterLocker(false);
}

void Day3GotoCell::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // The step is GotoMarker from the outset, so the shortcut also works before the hint is
    // closed; that is why an idle mission is set to Playing first.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    if (State() == eState::Idle) SetState(eState::Playing);
    // Only moves the player to the exit; completing the mission is still left to markerCallback.
    m_PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
}

void Day3GotoCell::hintClosedCallback() {
    SetState(eState::Playing);
    // The step is already GotoMarker, so the use of this call is the event it raises.
    SetStateProgression(eStateProgression::GotoMarker);
}

void Day3GotoCell::lockerMarkerCallback() {
    // Input stays off until lockerCompletedCallback, so the player cannot walk away while he is
    // changing.
    m_PlayerMoveController->SetInputWorks(false);
    m_LockerMarker->Hide();
    m_Locker->ChangeSkin(*m_Player, *m_PlayerMoveController, k_LockerDoor,
                         GameConfig::Instance().Settings.Skin.PlayerSkinName(),
                         Bound(*this, &Day3GotoCell::lockerCompletedCallback));
}

void Day3GotoCell::lockerCompletedCallback() {
    m_PlayerMoveController->SetInputWorks(true);
    // Shown only now, so that the exit cannot be seen before the change of clothes.
    m_Marker->Object().SetActive(true);
    showAfterLocker(true);
}

void Day3GotoCell::markerCallback() {
    if (m_StateProgression == eStateProgression::GotoMarker) SetState(eState::Completed);
}

void Day3GotoCell::showAfterLocker(bool i_IsShown) {
    // Empty entries in the list are allowed and passed over.
    for (const Ref<SceneObject>& object : m_GoAfterLocker)
        if (object) object->SetActive(i_IsShown);
}

} // namespace Cellblock
