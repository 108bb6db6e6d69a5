/*
 * Declares the one function that builds this screen onto an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildHackPCScreen(SceneObject& i_Object);

} // namespace Cellblock
