#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildSettingsScreen(SceneObject& i_Object);
/// The button "Gear" in the top left corner, which opens it.
void BuildGear(SceneObject& i_Object);

} // namespace Cellblock
