#pragma once

#include "content/sets/CellBlock.h"

namespace Cellblock {

class Day5StealKeys;
class PlayerMoveController;

/// The theft in the hallway: two guards on their beats with keys on their belts, the gate that shuts behind the
/// player, the door at the far end, and the views of it all. Returns the part, whose player is set when it starts.
Day5StealKeys& BuildStealKeys(SceneObject& i_Root, const CellBlock& i_Block, SceneObject& i_Player);

} // namespace Cellblock
