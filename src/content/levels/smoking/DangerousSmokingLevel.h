#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A smoke at the foot of the cell block's hallway, down which a sergeant patrols.
void BuildDangerousSmoking(SceneObject& i_Root);

} // namespace Cellblock
