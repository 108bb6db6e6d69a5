#pragma once

#include "support/Finger.h"

namespace Cellblock {

/// Walks to the plate, and knocks down the rivals one by one.
Engine::Routine WinYardBaseball(Engine::Finger& i_Finger);
/// Hits the guard.
Engine::Routine LoseYardBaseball(Engine::Finger& i_Finger);

} // namespace Cellblock
