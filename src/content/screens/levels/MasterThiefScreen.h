#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The theft's two tutorials, the stick, the line that says what to do while sneaking, and the call to run.
void BuildMasterThiefScreen(SceneObject& i_Object);

} // namespace Cellblock
