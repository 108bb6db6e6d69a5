#pragma once

#include "minigames/chores/sortpocket/SortPocketThing.h"

#include <vector>

namespace Cellblock {

/// Everything that the player had in his pockets, three of each kind, in a grid just above the desk.
std::vector<Ref<SortPocketThing>> AddBelongings(SceneObject& i_Parent);

} // namespace Cellblock
