/*
 * Declares the builder of the lock level's joystick, key card and sliding reminder.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildUnlockTheDoorScreen(SceneObject& i_Object);

} // namespace Cellblock
