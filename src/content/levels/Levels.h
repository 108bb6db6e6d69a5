#pragma once

namespace Cellblock {

struct PrefabsData;

/// Gives the configuration the template of every mini-game, and those that they look up in it.
void AddLevelTemplates(PrefabsData& io_Prefabs);

} // namespace Cellblock
