/*
 * Empties its object, then fills it with randomly chosen, placed, turned and scaled copies.
 */
#include "minigame/world/DecorSpawner.h"

#include "minigame/world/ExtensionMethodsV2.h"

namespace Cellblock {

void DecorSpawner::spawn() {
    ExtensionMethodsV2::RemoveAllChild(Object());
    // Tested after the clearing, so an empty list still removes the old set.
    if (m_Prefabs.empty()) return;
    for (int index = 0; index < m_Count; ++index) {
        const Template<>& prefab = m_Prefabs[std::size_t(Random::Range(0, int(m_Prefabs.size())))];
        SceneObject& decoration = Instantiate(prefab, &Object());
        // A size of 4 by 6 gives x from -2 to 2 and z from -3 to 3.
        decoration.SetLocalPosition({Random::Range(-m_SizeSpawn.x / 2, m_SizeSpawn.x / 2), 0,
                                     Random::Range(-m_SizeSpawn.y / 2, m_SizeSpawn.y / 2)});
        decoration.SetLocalEuler({0, float(Random::Range(0, 360)), 0});
        decoration.SetLocalScale(Vec3(m_Scale.Value()));
    }
}

} // namespace Cellblock
