#pragma once

#include "framework/Game.h"
#include "framework/config/DayRewardsData.h"

namespace Cellblock {

/// The configured prizes, which the cell keeps in its stash.
const DayRewardsData& Prizes();
/// False too when there is no such prize.
bool IsPrizeClaimed(GameConstants::eItemType i_Item);

} // namespace Cellblock
