#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The kitchen: the conveyor of food, the cleaver over it, and the door out.
void BuildDay04CutTheFood(SceneObject& i_Root);

} // namespace Cellblock
