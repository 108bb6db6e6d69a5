/*
 * Writes the target stage and load type into the free-run statics, drops the checkpoint and asks
 * for an automatic start; the reset comes last, so that it finds all of them set.
 */
#include "minigame/core/LoadMiniGame.h"

#include "framework/core/GameManager.h"

namespace Cellblock {

void LoadMiniGame::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    FreeRunV2::s_FreeRunStage = m_MiniGame;
    FreeRunV2::s_GameLoadType = m_GameLoadType;
    MiniGameBase::ClearCheckPoint();
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
}

} // namespace Cellblock
