#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Smokes while the cop is far off or has his back turned.
Routine WinDangerousSmoking(Finger& i_Finger);
/// Smokes in his face.
Routine LoseDangerousSmoking(Finger& i_Finger);

} // namespace Cellblock
