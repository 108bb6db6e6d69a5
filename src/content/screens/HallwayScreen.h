/*
 * Declares the builder that fills an object with the hallway screen.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildHallwayScreen(SceneObject& i_Object);

} // namespace Cellblock
