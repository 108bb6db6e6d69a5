#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The yard fight, in its ring by the bleachers.
void BuildDrawFight(SceneObject& i_Root);

} // namespace Cellblock
