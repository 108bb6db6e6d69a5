/*
 * Declares the one call that builds the whole room under a given root.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildRoom(SceneObject& i_Root);

} // namespace Cellblock
