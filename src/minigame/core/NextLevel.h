#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"

namespace Cellblock {

/// A part that plays nothing: it resets the game into the next level, and never calls back.
class NextLevel final : public Day6MiniGamePartBase {
public:
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
};

} // namespace Cellblock
