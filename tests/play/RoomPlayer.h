#pragma once

#include "hub/room/WelcomeRoomActiveObjects.h"
#include "support/Finger.h"

namespace Cellblock {

/// Does all that the cell offers (prizes, calls, a smoke), and then leaves by the door or goes to bed.
Routine WinRoom(Finger& i_Finger);
/// Walks to a spot, unless its prompt shows already, and taps the prompt.
Routine UseSpot(Finger& i_Finger, WelcomeRoomActiveObjects::eType i_Spot);

} // namespace Cellblock
