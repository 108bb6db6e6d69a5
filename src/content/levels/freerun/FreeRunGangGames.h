#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

// The games of the yard. The shell table and the gang's stall stand on every visit, each with its own optional
// marker behind a video; the mission about one of them adds a green marker before it, where a lost game starts
// again. The storage room is loaded in place of the yard from a green marker before its door, and the warehouse
// beyond it loads by itself; both bring the player back before that door.

/// The shell table, in its room at the yard's north wall.
void AddFreeRunShellTable(const FreeRunStage& i_Stage);
/// The gang's stall, west of the table.
void AddFreeRunStall(const FreeRunStage& i_Stage);
/// The storage room's door in the north wall, which also leads to the warehouse.
void AddFreeRunStorage(const FreeRunStage& i_Stage);

} // namespace Cellblock
