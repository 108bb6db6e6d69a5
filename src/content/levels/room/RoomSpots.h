#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Room;
struct Cell;

/// The places that the player uses: door, bed, toilet, stash, smoking corner and cabinet, with their walks and views.
void AddRoomSpots(Room& io_Room, const Cell& i_Cell);

} // namespace Cellblock
