/*
 * Declares one builder, which works on the scene object it is given.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildStealPackageScreen(SceneObject& i_Object);

} // namespace Cellblock
