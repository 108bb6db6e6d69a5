#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

/// The gym beyond the hallway's signed door: a marker before the door takes the player in, and one by its inner door
/// out again while he is in his own clothes. On most missions it is the open gym, whose machines each cost a video;
/// the mission about `GymTreadmill` plays the morning's free workout there instead. The player must be a
/// `CharacterPlayerGymTreadmill`.
void AddFreeRunGym(const FreeRunStage& i_Stage);

} // namespace Cellblock
