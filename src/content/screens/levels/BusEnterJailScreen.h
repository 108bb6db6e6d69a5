/*
 * Builds the jail arrival level's screen on the object it is given.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildBusEnterJailScreen(SceneObject& i_Object);

} // namespace Cellblock
