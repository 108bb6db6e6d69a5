#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "framework/Game.h"

namespace Cellblock {

/// Seconds from the start of the swing to the bat meeting the ball. The rules start the swing 0.3 s before the ball
/// arrives, and the ball must be there first.
inline constexpr float k_SwingContact = 0.34f;

/// Adds the batting states to a player's graph: taking the bat, the stance, the swing, the cheer, the groan and putting
/// the bat down. They raise the events that the baseball part waits for.
void AddBattingStates(AnimatorGraph& io_Graph);

} // namespace Cellblock
