#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Sweeps up the nearest litter that can be reached without bumping into anything, by the joystick; it returns once
/// that piece is gone, or at a stall.
Routine SweepNearestLitter(Finger& i_Finger);
/// Walks the broom into the nearest thing to avoid, and backs off once it has cost a heart.
Routine BumpIntoSomething(Finger& i_Finger);

} // namespace Cellblock
