#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

// Day three's games of the yard as the free run plays them, each behind the green marker of the mission about it.

/// Batting at the plate, played where it stands; a retry starts again from beside the marker.
void AddFreeRunBaseball(const FreeRunStage& i_Stage);
/// The boss's jeer at the sneak corner, after which the yard hands over to the sneak.
void AddFreeRunSneak(const FreeRunStage& i_Stage);

} // namespace Cellblock
