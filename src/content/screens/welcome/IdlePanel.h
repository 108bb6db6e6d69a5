#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Screen_Welcome;

/// What shows while the player is free in his cell: his name and muscles, the drag hint, the spots' prompts
/// ("UseDoor", "UseBed", "UseStash", "UseSmoke", "UseArcade"), the prize banner and the call buttons.
void AddIdlePanel(Screen_Welcome& io_Screen);

} // namespace Cellblock
