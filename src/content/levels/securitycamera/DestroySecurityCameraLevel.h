#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The player blinds the camera at the corner of the cell block while the guard who watches it sleeps.
void BuildDestroySecurityCamera(SceneObject& i_Root);

} // namespace Cellblock
