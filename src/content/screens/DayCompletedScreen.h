/*
 * Declares the builder for the reward screen that closes a day.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDayCompletedScreen(SceneObject& i_Object);

} // namespace Cellblock
