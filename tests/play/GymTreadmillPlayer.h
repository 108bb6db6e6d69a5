/*
 * Declares the script that plays the gym level's workout.
 */
#pragma once

#include "support/Finger.h"

namespace Cellblock {

Engine::Routine WinGymTreadmill(Engine::Finger& i_Finger);

} // namespace Cellblock
