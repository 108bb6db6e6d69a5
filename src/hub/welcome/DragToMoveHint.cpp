/*
 * Decides when the walking hint is visible, from finger presses, the spots in the room and a flag
 * that forces it on. Lifting the finger or leaving a working spot starts a delay, and pressing or
 * entering such a spot cancels it and hides the hint.
 */
#include "hub/welcome/DragToMoveHint.h"

#include "framework/config/GameConfig.h"
#include "framework/config/MissionData.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "framework/core/GameManager.h"
#include "hub/room/Room.h"
#include "hub/room/WelcomeRoomActiveObjects.h"
#include "minigame/core/Waits.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void DragToMoveHint::OnEnable() {
    // Reading the flag also clears it, so a later enabling waits out the delay unless the flag has
    // been raised again.
    m_RootHint->Object().SetActive(std::exchange(m_ForseShow, false));
    if (!m_RootHint->Object().IsActiveSelf()) showLater();
    Listen(ButtonJoystickBase::TapDownListeners, &DragToMoveHint::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DragToMoveHint::showLater);
    Listen(Room::OnTriggerUpdated, &DragToMoveHint::spotCallback);
}

void DragToMoveHint::OnStart() {
    // These two outlive disabling, so the flag can be raised while the hint is off. The |= keeps a
    // request already made when a mission other than the room loads.
    ListenUntilDestroyed(GameManager::OnMiniGameLoaded,
                         [this](const MissionData& i_Mission) { m_ForseShow |= i_Mission.IsRoom(); });
    ListenUntilDestroyed(GameManagerBase::OnGameReset, [this] { m_ForseShow = true; });
}

void DragToMoveHint::showLater() {
    // Dropping the earlier wait keeps at most one pending, and the delay counts from the latest
    // call.
    m_PendingShow.Stop();
    if (m_IsOnSpot) return;
    m_PendingShow = StartRoutine(CallAfter(GameConfig::Instance().MiniGames.WelcomeRoom.DelayToShowDrahToMove, [this] {
        m_RootHint->Object().SetActive(true);
        m_RootHint->StartShowAnimation();
    }));
}

void DragToMoveHint::spotCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside) {
    if (!i_Spot.IsWork) return;
    // He has found what he walked to, whose button is up: walking is not what to do next.
    m_IsOnSpot = i_IsInside;
    if (i_IsInside)
        hide();
    else
        showLater();
}

void DragToMoveHint::tapDownCallback() {
    m_IsOnSpot = false; // he walks off it, whether or not the room is free to say so
    hide();
}

void DragToMoveHint::hide() {
    m_PendingShow.Stop();
    if (m_RootHint->Object().IsActiveSelf()) m_RootHint->StartHideAnimationAndDisable();
}

} // namespace Cellblock
