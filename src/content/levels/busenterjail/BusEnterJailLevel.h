/*
 * Declares the function that builds the prisoners' arrival by bus.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildBusEnterJail(SceneObject& i_Root);

} // namespace Cellblock
