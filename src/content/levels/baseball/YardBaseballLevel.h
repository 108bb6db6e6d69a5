#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day three's batting practice, in the yard's baseball corner.
void BuildYardBaseball(SceneObject& i_Root);

} // namespace Cellblock
