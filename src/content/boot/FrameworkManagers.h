#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Managers;

/// The root object "Managers", with storage, pools, input, the level flow, the screen manager, sound and haptics.
Managers& AddFrameworkManagers(SceneObject& i_Root);

} // namespace Cellblock
