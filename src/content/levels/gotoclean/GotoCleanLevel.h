#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day four after the exam: the guard in the classroom points the player to a bucket, which he carries out of the side
/// door.
void BuildDay4GotoClean(SceneObject& i_Root);

} // namespace Cellblock
