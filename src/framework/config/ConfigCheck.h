#pragma once

namespace Cellblock {

class GameConfig;

/// Throws a `LaunchError` that names the file and the field if the configuration, with its templates filled in, could
/// leave the player stuck.
void CheckGameConfig(const GameConfig& i_Config);

} // namespace Cellblock
