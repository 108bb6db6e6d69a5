#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

/// A smoke at the cell block's smoking spot while a cop walks his beat up the hallway: the mission about
/// `DangerousSmoking` plays it from a green marker, and every other mission offers it for a video.
void AddFreeRunSmoking(const FreeRunStage& i_Stage);

} // namespace Cellblock
