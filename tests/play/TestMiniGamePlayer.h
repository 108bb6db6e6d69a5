/*
 * Declares the routines that win and lose the test level.
 */
#pragma once

#include "support/Finger.h"

namespace Cellblock {

Engine::Routine WinTestMiniGame(Engine::Finger& i_Finger);
Engine::Routine LoseTestMiniGame(Engine::Finger& i_Finger);

} // namespace Cellblock
