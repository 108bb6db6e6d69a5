/*
 * Draws an entry by its position in the list, so a clip listed twice is likelier to come up.
 */
#include "hub/arcade/ArcadeMachineFighterAnimationSettings.h"

#include "engine/core/Random.h"

namespace Cellblock {

int ArcadeMachineFighterAnimationSettings::draw(const std::vector<int>& i_Indices) {
    return i_Indices.empty() ? 0 : i_Indices[size_t(Engine::Random::Range(0, int(i_Indices.size())))];
}

} // namespace Cellblock
