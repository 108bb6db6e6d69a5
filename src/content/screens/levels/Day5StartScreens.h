#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The note, read in close-up.
void BuildDay5TakeNoteScreen(SceneObject& i_Object);
/// The theft's tutorial and joystick.
void BuildDay5StealKeysScreen(SceneObject& i_Object);

} // namespace Cellblock
