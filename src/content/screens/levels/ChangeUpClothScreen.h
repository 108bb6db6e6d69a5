/*
 * Builds the clothes-changing level's screen on the object it is given.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildChangeUpClothScreen(SceneObject& i_Object);

} // namespace Cellblock
