#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildTreadmillScreen(SceneObject& i_Object);
void BuildKettlebellScreen(SceneObject& i_Object);
void BuildGymBarbellScreen(SceneObject& i_Object);
/// Shows how strong the player has grown, from the gym level's start. It takes no presses.
void BuildGymStrengthScreen(SceneObject& i_Object);

} // namespace Cellblock
