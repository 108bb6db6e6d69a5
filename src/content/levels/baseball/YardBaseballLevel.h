#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Baseball;

/// Day three's batting practice, in the yard's baseball corner.
void BuildYardBaseball(SceneObject& i_Root);
/// The round itself, in the yard's space: the plate, the bat in its stand, the machine and the targets, with the walk
/// onto the plate. The batter's animator needs `AddBattingStates`.
Baseball& AddBaseballRound(SceneObject& i_Root);

} // namespace Cellblock
