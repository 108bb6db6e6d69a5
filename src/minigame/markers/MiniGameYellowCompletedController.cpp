/*
 * Ends a side game along two ways that meet in startExit. A win waits for the claim on the victory
 * screen, a loss for the delay in m_FailData; then the player walks out, and exitWalkedCallback
 * resets the game. Both entry methods store the player first, because the claim handler tests for
 * him and startExit moves him.
 */
#include "minigame/markers/MiniGameYellowCompletedController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

void MiniGameYellowCompletedController::OnEnable() {
    // With no player stored, the claim belongs to something else.
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, [this] {
        if (m_PlayerMoveController) startExit();
    });
}

void MiniGameYellowCompletedController::StartCompletedSequence(PlayerMoveController& i_PlayerMoveController) {
    m_PlayerMoveController = i_PlayerMoveController;
    if (m_WinCamera) m_WinCamera->Activate();
    Tweens::After(*this, m_DelayToVictory,
                  [] { MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory"); });
}

void MiniGameYellowCompletedController::StartFailSequence(PlayerMoveController& i_PlayerMoveController) {
    m_PlayerMoveController = i_PlayerMoveController;
    m_FailData.Announce(*this, [this] { startExit(); });
}

void MiniGameYellowCompletedController::startExit() {
    if (m_ExitCamera) CameraRoot::Instance().StartFollowToPlayer(*m_ExitCamera);
    if (m_ExitCameraVirtual) m_ExitCameraVirtual->SetEnabled(true);
    m_PlayerMoveController->StartMove(m_ExitPath, true,
                                      Bound(*this, &MiniGameYellowCompletedController::exitWalkedCallback));
}

void MiniGameYellowCompletedController::exitWalkedCallback() {
    MiniGameBase::ClearCheckPoint();
    // The stage and the entry position are kept in statics, so they do not depend on this
    // component outliving the reset, and they must be written before it.
    FreeRunV2::s_FreeRunStage = m_FreeRunStage;
    FreeRunV2::s_PlayerEnterPosition = m_PlayerPosition;
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
}

} // namespace Cellblock
