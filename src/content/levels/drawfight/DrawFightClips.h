#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "framework/Game.h"

namespace Cellblock {

/// How many variants the fighters' graph has of each move.
inline constexpr int k_PunchVariants = 3, k_FlinchVariants = 2, k_StanceVariants = 2;
/// And of the spectators' cheers.
inline constexpr int k_CheerVariants = 3;

/// The kick at the bottle, the yell, the stance, the punches, the flinches, the fall and the win, on the parameters and
/// events that `CharacterDrawFight` uses.
void AddFighterStates(AnimatorGraph& io_Graph);
/// Sitting or standing, cheering on "Gesture" and clapping while "Claps", from the waist up.
void AddSpectatorStates(AnimatorGraph& io_Graph);

} // namespace Cellblock
