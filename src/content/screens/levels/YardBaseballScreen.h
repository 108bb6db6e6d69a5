#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildYardBaseballScreen(SceneObject& i_Object);

} // namespace Cellblock
