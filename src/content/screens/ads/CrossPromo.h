#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CrossPromoVid;

/// The cross-promotion window, still without apps or texts. A program that calls this loads the video libraries.
CrossPromoVid& AddCrossPromo(SceneObject& i_Canvas);

} // namespace Cellblock
