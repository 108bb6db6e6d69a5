/*
 * Leads from the end of a part back to the world, with hooks for the subclasses between its steps.
 * MiniGameCompleted stores the marker and the player for the later steps. A win goes through the
 * victory screen and its claim, a gameplay loss through the announcement, and both join in
 * startExit. The walk, the cover and the teleport then follow, each begun by the callback of the
 * one before.
 */
#include "minigame/markers/WalkOutController.h"

#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/markers/Teleport.h"
#include "minigame/world/ShadowInitController.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

void WalkOutController::OnEnable() {
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, &WalkOutController::claimCompletedCallback);
}

void WalkOutController::MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                                          PlayerMoveController& i_PlayerMoveController,
                                          MiniGamePartBase::eCompletedType i_CompletedType) {
    m_MarkerDay6 = i_MarkerDay6;
    m_PlayerMoveController = i_PlayerMoveController;
    switch (i_CompletedType) {
    case MiniGamePartBase::eCompletedType::Victory:
        onVictory();
        Tweens::After(*this, m_DelayToVictory, &WalkOutController::openVictoryScreen);
        break;
    case MiniGamePartBase::eCompletedType::FailGameplay: m_FailData.Announce(*this, [this] { startExit(); }); break;
    // This ending skips the walk out and is left to the base class.
    case MiniGamePartBase::eCompletedType::FailRV:
        Day6MiniGameMarkerCompletedController::MiniGameCompleted(i_MarkerDay6, i_MiniGame, i_PlayerMoveController,
                                                                 i_CompletedType);
        break;
    }
}

void WalkOutController::openVictoryScreen() {
    onVictoryScreenOpening();
    // The claim event is static and has other listeners, so the flag marks the claim as this
    // controller's; claimCompletedCallback takes it down, and a second claim starts no second
    // exit.
    m_CheckClaimCompleted = true;
    MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory");
}

void WalkOutController::claimCompletedCallback() {
    if (std::exchange(m_CheckClaimCompleted, false)) startExit();
}

void WalkOutController::startExit() {
    onExitStarting();
    m_PlayerMoveController->StartMove(m_ExitPath, true, Bound(*this, &WalkOutController::exitWalkedCallback));
}

void WalkOutController::exitWalkedCallback() {
    Teleport::Cover(m_DelayToTeleportMain, Bound(*this, &WalkOutController::teleport));
}

void WalkOutController::teleport() {
    if (m_ShadowInitController) m_ShadowInitController->ReInitShadow();
    onCovered();
    Teleport::Place(*m_PlayerMoveController, *m_ExitPlayerPosition);
    // Asked for after the placement, so the marker's distance check starts from the exit position.
    m_MarkerDay6->TryToShowMarker();
    m_PlayerMoveController->SetInputWorks(true);
    CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    // Hidden before the fade opens, so that the surroundings do not vanish in view.
    m_MiniGameRoot->SetActive(false);
    Teleport::Uncover();
}

} // namespace Cellblock
