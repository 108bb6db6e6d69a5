#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The free run's guide arrows, yellow to the mission and green to the way on, at the edges of the screen.
void BuildFreeRunScreen(SceneObject& i_Object);
/// The jail's button that turns the view from behind the player round.
void BuildFreeRunBehindViewScreen(SceneObject& i_Object);

} // namespace Cellblock
