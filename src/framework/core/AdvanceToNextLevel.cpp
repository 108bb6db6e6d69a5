/*
 * Stores the auto-start flag and the next level number before the reset, because GameManager reads
 * both while it resets.
 */
#include "framework/core/AdvanceToNextLevel.h"

#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void AdvanceToNextLevel(bool i_IsAutoStart) {
    GameManager::Instance().IsAutoStart = i_IsAutoStart;
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    GameManager::Instance().ResetGame();
}

} // namespace Cellblock
