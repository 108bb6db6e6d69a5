#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The plain walk through the jail and the yard that follows the last day, when the game is set to carry on: a gate
/// between them, and the cell's door back to the cell.
void BuildFreeRun(SceneObject& i_Root);

} // namespace Cellblock
