#pragma once

#include "support/Harness.h"

namespace Cellblock {

/// Mistreats the game for so many seconds, as the generator dictates: taps, double taps, holds, drags, second
/// fingers, typing, loss of focus, resizes and long frames. It leaves the window as it was and no finger down.
void TouchAtRandom(Engine::Harness& io_Game, Engine::RandomGenerator& io_Random, float i_Seconds);

} // namespace Cellblock
