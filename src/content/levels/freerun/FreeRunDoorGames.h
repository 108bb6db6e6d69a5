#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

// The games played beyond the jail's side doors. Each is a green marker before its door, which the mission about the
// game shows, and which loads the game in place of the jail; the next free-run level begins before the same door.

/// The kitchen's chopping, before the KITCHEN door.
void AddFreeRunKitchen(const FreeRunStage& i_Stage);
/// The mail to sort, before the MAIL ROOM door.
void AddFreeRunMailRoom(const FreeRunStage& i_Stage);
/// The floor to clean, before the DAY ROOM door.
void AddFreeRunDayRoom(const FreeRunStage& i_Stage);
/// The theft in the records basement, before the RECORDS door.
void AddFreeRunRecords(const FreeRunStage& i_Stage);

} // namespace Cellblock
