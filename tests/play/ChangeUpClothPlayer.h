#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Flings the garments to either side, hoses the prisoner up and down, and drops the suit on him.
Routine WinChangeUpCloth(Finger& i_Finger);

} // namespace Cellblock
