/*
 * Declares the function that builds the drawing fight's screen on a given object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDrawFightScreen(SceneObject& i_Object);

} // namespace Cellblock
