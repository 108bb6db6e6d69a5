#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The joystick with its "Drag to move" hint.
void BuildSimpleMoveScreen(SceneObject& i_Object);
void BuildSimpleTapScreen(SceneObject& i_Object);

} // namespace Cellblock
