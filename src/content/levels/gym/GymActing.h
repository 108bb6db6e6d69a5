#pragma once

#include "content/sets/Gym.h"

namespace Cellblock {

class CharacterController;

/// Teaches a figure the gym's clips: the run, the swing, the bench and the poses, on the parameters that the
/// exercises and the gym's player set.
void AddGymActing(CharacterController& io_Player);

} // namespace Cellblock
