#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The empty level.
void BuildGymNext(SceneObject& i_Root);

} // namespace Cellblock
