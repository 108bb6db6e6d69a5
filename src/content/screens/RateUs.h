#pragma once

#include "framework/Game.h"

namespace Cellblock {

class RateUsPopUp;

/// The rate-us popup, hidden, on its canvas.
RateUsPopUp& AddRateUs(SceneObject& i_Canvas);

} // namespace Cellblock
