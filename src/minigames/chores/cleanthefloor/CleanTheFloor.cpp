/*
 * Runs the level as a chain of states, from the optional hints through play to a win or a loss.
 * Each change of state is raised as an event, which the screen answers by showing a hint or the
 * joystick; closing a hint comes back here and starts the next one. Litter and health report
 * through global events, and the first of them to end the play decides the result.
 */
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"

#include "engine/cameras/VirtualCamera.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"

#include <array>

namespace Cellblock {

void CleanTheFloor::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnInfoScreenClosed, &CleanTheFloor::infoScreenClosedCallback);
    Listen(Screen_CleanTheFloor::OnHealthIsOver, &CleanTheFloor::healthIsOverCallback);
    Listen(CleanFloorDebrisElement::OnCleaned, &CleanTheFloor::cleanedCallback);
}

void CleanTheFloor::OnStart() {
    MiniGameBase::OnStart();
    if (!m_Rooms.empty()) {
        // A mission takes room 0; any other load type draws an index from 0 to one below the
        // number of rooms.
        const int room = m_GameLoadType == eGameLoadType::Simple ? 0 : Random::Range(0, int(m_Rooms.size()));
        m_Rooms[room]->SetActive(true);
    }
    SetRefs();
    m_PlayerMoveController->SetInputWorks(false);
    activateCamera(eCameraType::Minigame);
    // With hints to show, the start ends early and input stays off until the last one is closed.
    // The check point is static and set on reaching play, so a retry that still has it goes
    // straight to the game.
    if (m_IsShowTutorial && s_LastCheckPoint == eCheckPoint::NoCheckPoint) {
        StartRoutine(showHint(m_ShowCleanTheFloorHintDelay, eCameraType::HintCleanTheFloor,
                              eStateProgression::HintCleanTheFloor));
        return;
    }
    m_PlayerMoveController->SetInputWorks(true);
    activateCamera(eCameraType::Minigame);
    setStateProgression(eStateProgression::MiniGame);
}

void CleanTheFloor::SetRefs() {
    TotalDebrisNumber = int(Object().GetAllInChildren<CleanFloorDebrisElement>().size());
}

void CleanTheFloor::setStateProgression(eStateProgression i_State) {
    m_StateProgression = i_State;
    if (i_State == eStateProgression::MiniGame) s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

void CleanTheFloor::activateCamera(eCameraType i_Type) {
    // The order must match eCameraType, whose value is the index. Lose is 5 and the array holds
    // five, so it would leave all of them off instead of reading past the end.
    const std::array cameras{m_HintCleanTheFloorCamera, m_HintDontTouchObjectCamera, m_InputHintCamera,
                             m_MinigameCamera, m_WinCamera};
    for (const Ref<VirtualCamera>& camera : cameras) camera->SetEnabled(false);
    if (size_t(i_Type) < cameras.size()) cameras[size_t(i_Type)]->SetEnabled(true);
}

// The state changes only after the delay, and that change is what opens the hint on the screen.
// For the later hints the callback has switched the camera already, so the view moves during the
// wait; the first hint keeps the game camera until here.
Routine CleanTheFloor::showHint(float i_Delay, eCameraType i_Camera, eStateProgression i_State) {
    co_await WaitIfPositive(i_Delay);
    activateCamera(i_Camera);
    setStateProgression(i_State);
}

void CleanTheFloor::infoScreenClosedCallback(Screen_MiniGameBase&) {
    // Once the level has left Idle, closing an info screen no longer moves the hints along.
    if (State() != eState::Idle) return;
    switch (m_StateProgression) {
    case eStateProgression::HintCleanTheFloor:
        activateCamera(eCameraType::HintDontTouchObject);
        StartRoutine(showHint(m_ShowDontTouchHintDelay, eCameraType::HintDontTouchObject,
                              eStateProgression::HintDontTouchObject));
        break;
    case eStateProgression::HintDontTouchObject:
        activateCamera(eCameraType::InputHint);
        StartRoutine(showHint(m_ShowInputHintDelay, eCameraType::InputHint, eStateProgression::InputHint));
        break;
    case eStateProgression::InputHint:
        SetState(eState::Playing);
        m_PlayerMoveController->SetInputWorks(true);
        setStateProgression(eStateProgression::MiniGame);
        activateCamera(eCameraType::Minigame);
        break;
    default: break;
    }
}

void CleanTheFloor::cleanedCallback() {
    ++m_CleanedDebrisNumber;
    // With five pieces, the fifth report wins. Reports lag behind the touch, so the last one may
    // come after the health has run out; the state test keeps that loss from turning into a win.
    if (m_CleanedDebrisNumber < TotalDebrisNumber || m_StateProgression != eStateProgression::MiniGame) return;
    activateCamera(eCameraType::Win);
    m_PlayerMoveController->SetIdle();
    OnFloorCleaned.Raise();
    // Leaving MiniGame here makes both end callbacks ignore whatever still comes in, such as a
    // late bump.
    setStateProgression(eStateProgression::Victory);
    // A marker game leaves its ending to the controller, while other load types complete after the
    // delay, 4 seconds by default.
    if (m_GameLoadType == eGameLoadType::YellowMarker)
        m_MiniGameYellowCompletedController->StartCompletedSequence(*m_PlayerMoveController);
    else
        setState(eState::Completed, m_DelayToVictory);
}

void CleanTheFloor::healthIsOverCallback() {
    // Lets a loss through only during play, so it can't follow a win.
    if (m_StateProgression != eStateProgression::MiniGame) return;
    m_PlayerMoveController->SetIdle();
    setStateProgression(eStateProgression::Lose);
    if (m_GameLoadType == eGameLoadType::YellowMarker)
        m_MiniGameYellowCompletedController->StartFailSequence(*m_PlayerMoveController);
    else
        setState(eState::Fail, m_DelayToLose);
}

} // namespace Cellblock
