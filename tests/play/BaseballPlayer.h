#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

class Baseball;

/// The open yard's round, once the player has taken the bat and until it ends, or null.
const Baseball* BaseballRoundUnderWay();
/// Does what the round's step asks for, aiming at the rivals.
Routine PlayBaseballRound(Finger& i_Finger, const Baseball& i_Part);

} // namespace Cellblock
