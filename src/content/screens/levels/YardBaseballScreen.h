#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildYardBaseballScreen(SceneObject& i_Object);
/// The batting screen of a round that a marker of the open yard starts.
void BuildYardBaseballV2Screen(SceneObject& i_Object);

} // namespace Cellblock
