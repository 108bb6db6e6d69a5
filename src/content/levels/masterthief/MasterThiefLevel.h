#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day five's night in the records basement: past the patrols to the bin, the papers set alight, and the run for the
/// loading door with every guard after him.
void BuildDay05MasterThief(SceneObject& i_Root);

} // namespace Cellblock
