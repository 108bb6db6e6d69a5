#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// From the gym to the yard: back into the suit at the lockers, then out of the east door.
void BuildExitToYardDay3(SceneObject& i_Root);

} // namespace Cellblock
