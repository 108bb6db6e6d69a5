#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day four's lunch, at the canteen's serving counter.
void BuildDay04PoisonFood(SceneObject& i_Root);

} // namespace Cellblock
