/*
 * Declares the function that builds the Day5HacExit level under a root.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDay5HacExit(SceneObject& i_Root);

} // namespace Cellblock
