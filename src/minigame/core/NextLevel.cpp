#include "minigame/core/NextLevel.h"

#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

void NextLevel::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    MiniGameBase::ClearCheckPoint();
    GameManager::Instance().IsAutoStart = true;
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    GameManager::Instance().ResetGame();
}

} // namespace Cellblock
