#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The shell game on its own in the yard, for its mission of three rounds.
void BuildShell(SceneObject& i_Root);

} // namespace Cellblock
