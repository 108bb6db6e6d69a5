#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Slides each key slowly to and fro, and rests whenever all the pins are green.
Routine WinUnlockTheDoor(Finger& i_Finger);

} // namespace Cellblock
