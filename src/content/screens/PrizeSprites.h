#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Gives the pictures that the prizes' records name ("PrizeKnife", "PrizeKnifeBackdrop"...) their looks.
void DefinePrizeSprites();

} // namespace Cellblock
