#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The gang's stall on its own in the yard, for its mission of three purchases.
void BuildYardShop(SceneObject& i_Root);

} // namespace Cellblock
