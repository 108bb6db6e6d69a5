/*
 * Declares the builder that sets up one screen on a caller's object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildCleanTheFloorScreen(SceneObject& i_Object);

} // namespace Cellblock
