/*
 * Builds the hallway stealth level's screen on the object it is given.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildAssassinInHallwayScreen(SceneObject& i_Object);

} // namespace Cellblock
