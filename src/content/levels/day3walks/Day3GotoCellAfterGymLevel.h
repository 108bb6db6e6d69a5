#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// From the yard back through the gym: into the suit at the lockers, then to the door to the cells.
void BuildDay3GotoCellAfterGym(SceneObject& i_Root);

} // namespace Cellblock
