#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Walks to the desk and drags one thing after another into its bin.
Routine WinSortPocket(Finger& i_Finger);

} // namespace Cellblock
