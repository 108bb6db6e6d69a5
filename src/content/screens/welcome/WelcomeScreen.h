/*
 * Declares the function that builds the welcome screen on an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildWelcomeScreen(SceneObject& i_Object);

} // namespace Cellblock
