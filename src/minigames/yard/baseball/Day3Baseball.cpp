/*
 * Runs the level as a walk followed by one round. Entering the marker takes away the input and
 * sends the player to the striker's position; arriving there stores the checkpoint and starts the
 * round, whose result sets the level's state after a delay. With the checkpoint stored, OnStart
 * skips the walk and places the player at the plate instead. Both ways meet in startBaseball.
 */
#include "minigames/yard/baseball/Day3Baseball.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/baseball/Baseball.h"

namespace Cellblock {

void Day3Baseball::SetState(eState i_State) {
    MiniGameBase::SetState(i_State);
    // Only a completed level forgets the checkpoint. After a failure it stays, so the next start
    // resumes at the plate.
    if (i_State == eState::Completed) ClearCheckPoint();
}

void Day3Baseball::OnEnable() {
    MiniGameBase::OnEnable();
    if (m_BaseballMarker && m_BaseballMarker->Trigger())
        Listen(m_BaseballMarker->Trigger()->OnTriggerUpdated, &Day3Baseball::markerUpdatedCallback);
}

void Day3Baseball::OnStart() {
    MiniGameBase::OnStart();
    const eCheckPoint checkPoint = s_LastCheckPoint;
    switch (checkPoint) {
    case eCheckPoint::NoCheckPoint:
        m_PlayerData.PlayerMoveController->SetInputWorks(true);
        CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
        break;
    case eCheckPoint::CheckPoint_01: StartRoutine(resumeAtPlate()); break;
    default: break;
    }
}

void Day3Baseball::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // Puts the player on the marker, which skips the walk to it. In later stages the player is
    // left where he is.
    if (m_StateProgression == eStateProgression::GotoMarker)
        m_PlayerData.CharacterPlayerRun->Object().SetPosition(m_BaseballMarker->Object().Position());
}

void Day3Baseball::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

Routine Day3Baseball::resumeAtPlate() {
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_BaseballMarker->Object().SetActive(false);
    SceneObject& plate = *m_Baseball->StrikerPosition();
    // The last child is taken as the end of the approach: with three children the player stands at
    // the third. Without children the plate's own pose is used.
    const std::vector<SceneObject*> path = plate.Children();
    m_PlayerData.PlayerMoveController->Object().SetWorldPose((path.empty() ? plate : *path.back()).WorldPose());
    // The round starts at the end of the next frame and not from inside OnStart, by which time the
    // player already stands in his place.
    co_await NextFrame{};
    co_await EndOfFrame{};
    SetState(eState::Playing);
    setStateProgression(eStateProgression::MiniGame);
    startBaseball();
}

void Day3Baseball::markerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // The stage check lets the marker work once: the next line leaves GotoMarker, so further
    // trigger updates during the walk or the round are ignored.
    if (!i_IsInside || m_StateProgression != eStateProgression::GotoMarker) return;
    setStateProgression(eStateProgression::GotoMiniGame);
    m_BaseballMarker->Hide();
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_PlayerData.PlayerMoveController->StartMove(m_Baseball->StrikerPosition(), true,
                                                 Bound(*this, &Day3Baseball::arrivedCallback), false);
}

void Day3Baseball::arrivedCallback() {
    setStateProgression(eStateProgression::MiniGame);
    // Stored on arrival and not on entering the marker, so a restart during the walk to the plate
    // begins with the free walk again.
    s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    startBaseball();
}

void Day3Baseball::startBaseball() {
    // Both the walk and the resume pass through here, so followers are stopped in either case
    // before the round begins.
    for (const FollowPlayerData& follower : m_PlayerData.FollowPlayerDatas) follower.StopFollow();
    // The callback holds a Ref and tests it before use, because the round may report its result
    // after the level has gone.
    const auto completed = [level = Ref<Day3Baseball>(*this)](MiniGamePartBase& i_Part,
                                                              MiniGamePartBase::eCompletedType i_CompletedType) {
        if (level) level->baseballCompletedCallback(i_Part, i_CompletedType);
    };
    m_Baseball->StartMiniGame(*m_PlayerData.PlayerMoveController, completed);
}

void Day3Baseball::baseballCompletedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType i_CompletedType) {
    // Any result but Victory fails the level. With the default delays a win shows after 1.5
    // seconds and a loss after 1.
    if (i_CompletedType == MiniGamePartBase::eCompletedType::Victory) {
        setState(eState::Completed, m_DelayToVictory);
    } else {
        setState(eState::Fail, m_DelayToFail);
    }
}

} // namespace Cellblock
