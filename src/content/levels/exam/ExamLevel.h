#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day four's exam, in the classroom beyond the cell block.
void BuildDay04GoodMannersExam(SceneObject& i_Root);

} // namespace Cellblock
