/*
 * Declares the scripts that win or lose the phone level.
 */
#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

Routine WinPhoneBoss(Finger& i_Finger);
Routine LosePhoneBoss(Finger& i_Finger);

} // namespace Cellblock
