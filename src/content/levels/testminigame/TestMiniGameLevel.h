#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Roll call: the player walks up a hall to the sergeant's desk, and salutes or pulls a face.
void BuildTestMiniGame(SceneObject& i_Root);

} // namespace Cellblock
