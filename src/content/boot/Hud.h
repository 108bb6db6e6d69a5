#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The HUD's full-screen button and level label, the coin counter, and the manager that flies coins to it.
void AddHud(SceneObject& i_Root);

} // namespace Cellblock
