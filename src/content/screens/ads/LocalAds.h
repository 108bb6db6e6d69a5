#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// What the local ad network shows, on its canvas: the banner, the commercial break and the debugger.
void AddLocalAds(SceneObject& i_Canvas);

} // namespace Cellblock
