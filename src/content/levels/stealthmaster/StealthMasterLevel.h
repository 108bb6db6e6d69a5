#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The sneak through the yard's far corner, four stages to the boss.
void BuildStealthMaster(SceneObject& i_Root);

} // namespace Cellblock
