#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "framework/Game.h"

namespace Cellblock {

/// The bool that keeps a prize held aloft while the player walks.
inline constexpr const char* k_CarryPrize = "CarryPrize";

/// When things happen in the clip of getting down from the top bunk, in seconds from the tap.
struct BunkJump {
    static constexpr float k_Turn = 0.75f, k_TakeOff = 1.05f, k_Peak = 1.27f, k_Landing = 1.52f;
};

/// Adds all that the player does in his cell to the common figure graph.
void AddRoomClips(AnimatorGraph& io_Graph);
/// A loop: asleep on the back, on a surface at the figure's feet.
ClipPtr SleepClip();

} // namespace Cellblock
