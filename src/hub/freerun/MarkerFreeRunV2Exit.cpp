/*
 * Each exit first writes down what the next game instance should show, then resets the game. The
 * reset comes last because the stage, the entry position, the level and the auto-start flag must
 * be in place by then.
 */
#include "hub/freerun/MarkerFreeRunV2Exit.h"

#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void MarkerFreeRunV2Exit::exit() {
    GameManager& game = GameManager::Instance();
    switch (m_Type) {
    case eType::Stage:
        FreeRunV2::s_FreeRunStage = m_LoadStage;
        FreeRunV2::s_PlayerEnterPosition = m_PlayerPosition;
        game.IsAutoStart = true;
        break;
    // Without auto-start the recipe's stage and entry are left as they were.
    case eType::Room: game.IsAutoStart = false; break;
    case eType::NextLevel: {
        game.LevelCompleted();
        // The finished level's recipe must not carry over into the next one, so it is cleared
        // before the level number goes up, say from 4 to 5.
        FreeRunV2::ClearDatas();
        StorageManager& storage = StorageManager::Instance();
        storage.SetCurrentLevel(storage.CurrentLevel() + 1);
        game.IsAutoStart = true;
        break;
    }
    }
    game.ResetGame();
}

void MarkerFreeRunExit::exit() {
    GameManager& game = GameManager::Instance();
    if (m_LoadRoom) {
        game.IsAutoStart = false;
    } else {
        FreeRun::s_FreeRunStage = m_LoadStage;
        game.IsAutoStart = true;
    }
    game.ResetGame();
}

} // namespace Cellblock
