/*
 * Declares the call that builds the electric chair level under a root.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDeathChair(SceneObject& i_Root);

} // namespace Cellblock
