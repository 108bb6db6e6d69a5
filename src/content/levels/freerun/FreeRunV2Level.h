#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The free run through the jail and the yard, from whose markers side games start.
void BuildFreeRunV2(SceneObject& i_Root);

} // namespace Cellblock
