#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Winds between the chats, and crosses each patrol's beat behind his back.
Routine WinAssassinInHallway(Finger& i_Finger);
/// Walks into the nearest witness.
Routine LoseAssassinInHallway(Finger& i_Finger);

} // namespace Cellblock
