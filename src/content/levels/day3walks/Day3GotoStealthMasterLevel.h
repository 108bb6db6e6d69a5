#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// From the fight to the far corner: the crowd claps, the boss jeers from across the yard and runs into the corner,
/// two guards take their posts there, and the player follows to its way in.
void BuildDay3GotoStealthMaster(SceneObject& i_Root);

} // namespace Cellblock
