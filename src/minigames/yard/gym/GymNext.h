#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

/// An empty level, with nothing to play.
class GymNext final : public MiniGameBase {
public:
    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::GymNext; }
};

} // namespace Cellblock
