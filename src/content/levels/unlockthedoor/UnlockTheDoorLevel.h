#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A gate with three padlocks has been shut across the cell block's hallway, and its guard is asleep.
void BuildUnlockTheDoor(SceneObject& i_Root);

} // namespace Cellblock
