#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day five's dream: three fights down the dream corridor, seen through the dreamer's eyes.
void BuildDay05HitMaster(SceneObject& i_Root);

} // namespace Cellblock
