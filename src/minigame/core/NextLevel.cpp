/*
 * Clears the checkpoint before it advances, so that one reached in this level is not taken for a
 * place in the next.
 */
#include "minigame/core/NextLevel.h"

#include "framework/core/AdvanceToNextLevel.h"
#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

void NextLevel::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    MiniGameBase::ClearCheckPoint();
    AdvanceToNextLevel(true);
}

} // namespace Cellblock
