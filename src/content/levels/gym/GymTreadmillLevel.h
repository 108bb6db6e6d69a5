#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The morning in the gym: a change of clothes, then the treadmill, the kettlebell and the bench.
void BuildGymTreadmill(SceneObject& i_Root);

} // namespace Cellblock
