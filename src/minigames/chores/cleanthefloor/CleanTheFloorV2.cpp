/*
 * Plays the floor cleaning as a repeatable part inside a larger run. ReInit lays out a room,
 * StartMiniGame counts its litter and lends the player the brush, and the hints then lead into
 * play by the same exchange of events with the screen as in the level. Either ending goes through
 * completed, which puts the part back to WaitStart for another run. The brush and cameras stay as
 * they are until RemoveBrush and DeactivateAllCameras or ActivateExitCamera are called from
 * outside.
 */
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Template.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPlayer.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"

#include <array>

namespace Cellblock {

void CleanTheFloorV2::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_MiniGameBase::OnInfoScreenClosed, &CleanTheFloorV2::infoScreenClosedCallback);
    Listen(Screen_CleanTheFloor::OnHealthIsOver, &CleanTheFloorV2::healthIsOverCallback);
    Listen(CleanFloorDebrisElement::OnCleaned, &CleanTheFloorV2::cleanedCallback);
}

void CleanTheFloorV2::ReInit() {
    Day6MiniGamePartBase::ReInit();
    if (m_Rooms.empty()) return;
    // The index climbs while children are being destroyed, so this relies on Destroy leaving them
    // in the list for now. If they dropped out at once, every second one would be skipped.
    for (int index = 0; index < m_RoomParent->ChildCount(); ++index) m_RoomParent->Child(index).Destroy();
    // The draw doesn't look at the previous room, so the same one can come twice running.
    const Template<>& room = m_Rooms[size_t(Random::Range(0, int(m_Rooms.size())))];
    m_Room = Instantiate(room, m_RoomParent.Get());
    m_Room->SetActive(true);
}

void CleanTheFloorV2::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    // Only WaitStart lets a run begin. A second call during a run would reset the count and listen
    // to the walks twice.
    if (m_StateProgression != eStateProgression::WaitStart) return;
    // The lines below read m_Player and m_PlayerMoveController, which this class doesn't set
    // itself, so the base call has to stay ahead of them.
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    // Counts in the new copy and not under the parent, where a room just destroyed might still be
    // found and raise the total beyond reach. Without a copy, the litter placed under the parent
    // is used.
    const SceneObject& litter = m_Room ? *m_Room : *m_RoomParent;
    TotalDebrisNumber = int(litter.GetAllInChildren<CleanFloorDebrisElement>().size());
    m_CleanedDebrisNumber = 0;
    SceneObject& player = m_Player->Object();
    for (VirtualCamera* camera : {m_CamerasData.MinigameCamera.Get(), m_CamerasData.Exit.Get()}) {
        camera->m_Follow = player;
        camera->m_LookAt = player;
    }
    // None makes the screen open, so it has to be raised before the first hint asks for a page.
    setStateProgression(eStateProgression::None);
    CharacterPlayerRun& walker = m_PlayerMoveController->CharacterPlayerRun();
    // The negative time attaches the brush at once; the eased moves start with the first walk.
    m_NewParentBrushAnimation->SetNewParent(walker.Skin()->Brush.Get(), -1, 0, eEase::Linear);
    activateCamera(eCameraType::Minigame);
    StartRoutine(
        showHint(m_ShowCleanTheFloorHintDelay, eCameraType::HintCleanTheFloor, eStateProgression::HintCleanTheFloor));
    walker.Animator().SetBool(EnumName(eAnimatorParameters::CleanTheFloor), true);
    // Added for each run and removed in completed, since the walker belongs to the player and
    // outlives the run.
    Listen(walker.OnStartWalk, &CleanTheFloorV2::startWalkCallback);
    Listen(walker.OnStopWalk, &CleanTheFloorV2::stopWalkCallback);
}

void CleanTheFloorV2::ActivateExitCamera() {
    DeactivateAllCameras();
    m_CamerasData.Exit->SetEnabled(true);
}

void CleanTheFloorV2::DeactivateAllCameras() {
    const CamerasData& all = m_CamerasData;
    for (const auto& camera : {all.HintCleanTheFloorCamera, all.HintDontTouchObjectCamera, all.InputHintCamera,
                               all.MinigameCamera, all.WinCamera, all.Exit}) {
        camera->SetEnabled(false);
    }
}

void CleanTheFloorV2::RemoveBrush() {
    m_NewParentBrushAnimation->SetNewParent(&Object(), -1, 0, eEase::Linear);
}

// The order counts: the walks are let go first, then Completed closes the screen, then the base
// class finishes the part. WaitStart comes last and is set directly, so no event is raised for it,
// and a start attempted during the base call is still refused.
void CleanTheFloorV2::completed(eCompletedType i_CompletedType) {
    stopListeningToWalks();
    setStateProgression(eStateProgression::Completed);
    Day6MiniGamePartBase::completed(i_CompletedType);
    m_StateProgression = eStateProgression::WaitStart;
}

void CleanTheFloorV2::setStateProgression(eStateProgression i_State) {
    m_StateProgression = i_State;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

void CleanTheFloorV2::activateCamera(eCameraType i_Type) {
    const CamerasData& all = m_CamerasData;
    // The order must match eCameraType. Here Lose is 5 and lands on Exit, so a loss already shows
    // the way out; a new enum value needs a camera here, as the index isn't checked.
    const std::array cameras{all.HintCleanTheFloorCamera,
                             all.HintDontTouchObjectCamera,
                             all.InputHintCamera,
                             all.MinigameCamera,
                             all.WinCamera,
                             all.Exit};
    DeactivateAllCameras();
    cameras[size_t(i_Type)]->SetEnabled(true);
}

// Until the delay is over the old state holds, so the hint's page opens together with the change
// of state and not with the earlier camera move.
Routine CleanTheFloorV2::showHint(float i_Delay, eCameraType i_Camera, eStateProgression i_State) {
    co_await WaitIfPositive(i_Delay);
    activateCamera(i_Camera);
    setStateProgression(i_State);
}

void CleanTheFloorV2::infoScreenClosedCallback(Screen_MiniGameBase&) {
    // The state alone tells which hint was closed. In other states, such as None before the first
    // hint, a close is ignored.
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
        m_PlayerMoveController->SetInputWorks(true);
        setStateProgression(eStateProgression::MiniGame);
        activateCamera(eCameraType::Minigame);
        break;
    default: break;
    }
}

void CleanTheFloorV2::cleanedCallback() {
    ++m_CleanedDebrisNumber;
    // Each report is counted, but only one during play can win. With a total of 4, reports one to
    // three end here.
    if (m_CleanedDebrisNumber < TotalDebrisNumber || m_StateProgression != eStateProgression::MiniGame) return;
    activateCamera(eCameraType::Win);
    m_PlayerMoveController->SetIdle();
    OnFloorCleaned.Raise();
    setStateProgression(eStateProgression::Victory);
    // Follows the Victory event at once, without a delay as in the level: the screen hides the
    // joystick, then closes within the same call.
    completed(eCompletedType::Victory);
}

void CleanTheFloorV2::healthIsOverCallback() {
    // After a win or a loss the state is WaitStart again, so a late report of lost health does
    // nothing.
    if (m_StateProgression != eStateProgression::MiniGame) return;
    activateCamera(eCameraType::Lose);
    m_PlayerMoveController->SetIdle();
    setStateProgression(eStateProgression::Lose);
    completed(eCompletedType::FailGameplay);
}

void CleanTheFloorV2::startWalkCallback() {
    // The anchor is looked up at each event, so the brush follows the skin the player wears now.
    moveBrush(m_PlayerMoveController->CharacterPlayerRun().Skin()->BrushWalk.Get());
}

void CleanTheFloorV2::stopWalkCallback() {
    moveBrush(m_PlayerMoveController->CharacterPlayerRun().Skin()->Brush.Get());
}

void CleanTheFloorV2::moveBrush(SceneObject* i_Anchor) {
    // Both events come in every frame of a walk: a move that is under way goes on.
    if (m_NewParentBrushAnimation->Object().Parent() == i_Anchor) return;
    m_NewParentBrushAnimation->SetNewParent(i_Anchor, CharacterCleanTheFloorPlayer::k_BrushTime, 0, eEase::OutSine);
}

void CleanTheFloorV2::stopListeningToWalks() {
    // Without a controller there is no walker to let go of.
    if (!m_PlayerMoveController) return;
    CharacterPlayerRun& walker = m_PlayerMoveController->CharacterPlayerRun();
    StopListening(walker.OnStartWalk, &CleanTheFloorV2::startWalkCallback);
    StopListening(walker.OnStopWalk, &CleanTheFloorV2::stopWalkCallback);
}

} // namespace Cellblock
