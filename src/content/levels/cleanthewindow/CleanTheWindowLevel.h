#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day four's window washing in the corridor behind the classroom, and the boss's call after it.
void BuildDay04CleanTheWindow(SceneObject& i_Root);

} // namespace Cellblock
