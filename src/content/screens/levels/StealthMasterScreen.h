/*
 * Declares the builder of the stealth level's joystick, stage marks, tips and cards.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildStealthMasterScreen(SceneObject& i_Object);

} // namespace Cellblock
