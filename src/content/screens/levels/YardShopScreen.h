#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The yard shop's screen, which the stall opens as a visit starts.
void BuildYardShopScreen(SceneObject& i_Object);

} // namespace Cellblock
