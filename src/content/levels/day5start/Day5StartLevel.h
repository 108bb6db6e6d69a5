#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day five's morning in the cell block: the note that a neighbour slips out through his bars, and the keys of the
/// guards in the hallway.
void BuildDay5StartSequence(SceneObject& i_Root);

} // namespace Cellblock
