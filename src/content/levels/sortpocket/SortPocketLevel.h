#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The newcomer turns out his pockets at the property desk, under a guard's eye.
void BuildSortPocket(SceneObject& i_Root);

} // namespace Cellblock
