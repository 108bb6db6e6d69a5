#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Screen_Welcome;

/// The list of prizes, with its description card and the button "CloseVault".
void AddVaultPanel(Screen_Welcome& io_Screen);

} // namespace Cellblock
