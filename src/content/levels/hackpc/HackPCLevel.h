/*
 * Declares one function that builds a level on a given root.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDay5HackPC(SceneObject& i_Root);

} // namespace Cellblock
