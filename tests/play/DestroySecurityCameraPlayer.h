/*
 * Declares the routine that plays the security camera level step by step.
 */
#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

Routine WinDestroySecurityCamera(Finger& i_Finger);

} // namespace Cellblock
