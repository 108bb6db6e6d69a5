#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The warehouse's claw machine, from which the player fishes three green packages for the gang's club card.
void BuildStealPackage(SceneObject& i_Root);

} // namespace Cellblock
