/*
 * Moves a small level through its steps in answer to events from the screen, the marker and the
 * player's walk. The callbacks for the hint, the marker and the buttons first test the state or
 * step, so a repeated event is dropped. A start from the checkpoint skips the walk and joins the
 * same chain at the tutorial.
 */
#include "minigames/testminigame/TestMiniGame.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigames/testminigame/Screen_TestMiniGame.h"

namespace Cellblock {

void TestMiniGame::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &TestMiniGame::hintClosedCallback);
    Listen(Screen_TestMiniGame::OnTutorialClose, &TestMiniGame::tutorialCloseCallback);
    Listen(Screen_TestMiniGame::OnGameplayVictoryDown, &TestMiniGame::victoryDownCallback);
    Listen(Screen_TestMiniGame::OnGameplayLoseDown, &TestMiniGame::loseDownCallback);
    ListenToMarker(*this, m_Marker, &TestMiniGame::markerUpdatedCallback);
}

void TestMiniGame::OnStart() {
    MiniGameBase::OnStart();
    // This branch returns before the follow camera and the input are set up, because the player is
    // placed at the marker instead of walking there.
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        StartRoutine(resumeAtTutorial());
        return;
    }
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Movement, true);
    m_PlayerMoveController->SetInputWorks(true);
}

void TestMiniGame::nextStateDebugCallback() {
    // The second test is not an else: from WaitStartHint one call sets GotoMarker and then also
    // puts the player on the marker.
    if (m_StateProgression == eStateProgression::WaitStartHint) setStateProgression(eStateProgression::GotoMarker);
    if (m_StateProgression == eStateProgression::GotoMarker)
        m_PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
    MiniGameBase::nextStateDebugCallback();
}

void TestMiniGame::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression, {eStateProgression::MiniGameTutorial});
}

Routine TestMiniGame::resumeAtTutorial() {
    PlaceAtMarkerTarget(*m_PlayerMoveController, m_PlayerMoveController->Object(), *m_Marker, *m_CamerasData.MiniGame);
    // The screen's Open hides the tutorial panel, so a step published before the screen has opened
    // and listens would leave the panel hidden.
    co_await EndOfFrame{};
    SetState(eState::Playing);
    setStateProgression(eStateProgression::MiniGameTutorial);
}

void TestMiniGame::hintClosedCallback() {
    // Only the first close counts, since the state leaves Idle below.
    if (State() != eState::Idle) return;
    SetState(eState::Playing);
    setStateProgression(eStateProgression::GotoMarker);
}

void TestMiniGame::markerUpdatedCallback() {
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    // The step changes before the walk begins, so another marker update fails the test above and
    // the joystick is gone while the player is led.
    setStateProgression(eStateProgression::AnimationMarker);
    m_CamerasData.MiniGame->Activate();
    WalkToMarkerTarget(*m_PlayerMoveController, *m_Marker, Bound(*this, &TestMiniGame::arrivedCallback));
}

void TestMiniGame::arrivedCallback() {
    setStateProgression(eStateProgression::MiniGameTutorial);
}

void TestMiniGame::tutorialCloseCallback() {
    if (m_StateProgression == eStateProgression::MiniGameTutorial) setStateProgression(eStateProgression::MiniGame);
}

void TestMiniGame::victoryDownCallback() {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    // The step changes at once, which hides the buttons and makes a second click on either one
    // fail the test; only the final state waits for the delay.
    setStateProgression(eStateProgression::Victory);
    setState(eState::Completed, m_DelayToVictory);
}

void TestMiniGame::loseDownCallback() {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    setStateProgression(eStateProgression::Loose);
    setState(eState::Fail, m_DelayToLoose);
}

} // namespace Cellblock
