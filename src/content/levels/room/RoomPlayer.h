#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Room;

/// Gives the room its player, with his clips and props, under a home point in the middle of the cell.
void AddRoomPlayer(Room& io_Room);

} // namespace Cellblock
