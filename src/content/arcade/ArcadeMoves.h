#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "framework/Game.h"
#include "hub/arcade/ArcadeMachineFighterAnimationSettings.h"

namespace Cellblock {

/// Seconds from the start of a strike.
struct StrikeTiming {
    float Lands = 0;
    float Ends = 0;
};

/// The stances, walks, punches and kicks of the arcade game's fighters.
AnimatorGraph ArcadeFighterGraph(StrikeTiming i_Timing);
/// The indices that the graph knows.
ArcadeMachineFighterAnimationSettings ArcadeMoves();

} // namespace Cellblock
