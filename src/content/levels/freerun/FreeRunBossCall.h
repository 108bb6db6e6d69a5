#pragma once

#include "content/levels/freerun/FreeRunStage.h"

namespace Cellblock {

/// The gang boss's call, taken on the player's own phone in the yard's quiet corner: a green marker that the mission
/// about `PhoneBoss` shows, and that starts the call in place.
void AddFreeRunBossCall(const FreeRunStage& i_Stage);

} // namespace Cellblock
