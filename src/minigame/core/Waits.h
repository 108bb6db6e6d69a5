#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// For a routine to await: that many frames.
Routine WaitFrames(int i_Count);
/// For a routine to await: seconds of game time. Unlike `Seconds`, it does not wait at all unless they are above 0.
Routine WaitIfPositive(float i_Seconds);
/// Waits as `WaitIfPositive` does, then calls the action, if there is one.
Routine CallAfter(float i_Seconds, Action i_Action);

} // namespace Cellblock
