#pragma once

#include "support/Finger.h"

namespace Cellblock {

/// Walks to the ring, and draws each shape that the fight asks for.
Engine::Routine WinDrawFight(Engine::Finger& i_Finger);
/// Draws the wrong shapes.
Engine::Routine LoseDrawFight(Engine::Finger& i_Finger);

} // namespace Cellblock
