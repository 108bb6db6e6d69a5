/*
 * Adds a GymNext to the root and nothing else.
 */
#include "content/levels/gym/GymNextLevel.h"

#include "minigames/yard/gym/GymNext.h"

namespace Cellblock {

void BuildGymNext(SceneObject& i_Root) {
    i_Root.Add<GymNext>();
}

} // namespace Cellblock
