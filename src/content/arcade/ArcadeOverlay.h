#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ArcadeScreen;

/// The arcade's layer of the cell's screen. It shows nothing and takes no touches, which must all reach the cabinet.
ArcadeScreen& AddArcadeOverlay(SceneObject& i_Screen);

} // namespace Cellblock
