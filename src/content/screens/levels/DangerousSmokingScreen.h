#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDangerousSmokingScreen(SceneObject& i_Object);

} // namespace Cellblock
