#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

/// Plays the shell table that a green marker's mission has started, or walks to that marker: taps the cup that hides
/// the ball when it means to win, another when it means to lose, and claims each win plainly.
Routine PlayShell(Finger& i_Finger, bool i_ToWin);

} // namespace Cellblock
