#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Cellblock {

/// The gold coin, which the configuration calls "Coin".
Sprite CoinSprite();

} // namespace Cellblock
