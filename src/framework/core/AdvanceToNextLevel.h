#pragma once

namespace Cellblock {

/// Resets the game into the next level: straight into its mission, or by way of the hub.
void AdvanceToNextLevel(bool i_IsAutoStart);

} // namespace Cellblock
