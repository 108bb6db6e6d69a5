#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The boss's job: the player tiptoes up the cell block's hallway, past chatting inmates and three patrols, to a
/// snitch.
void BuildAssassinInHallway(SceneObject& i_Root);

} // namespace Cellblock
