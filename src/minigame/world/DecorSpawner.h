#pragma once

#include "framework/Game.h"
#include "framework/config/RangeValue.h"

#include <vector>

namespace Cellblock {

/// Scatters decoration over a rectangle of the floor around its object: a template may call `spawn` to strew a set.
class DecorSpawner final : public Component {
public:
    std::vector<Template<>> m_Prefabs; ///< the decoration to choose from
    RangeValue m_Scale{1};
    int m_Count = 0;
    Vec2 m_SizeSpawn{0}; ///< metres: width along x, depth along z

    /// Replaces its children with `m_Count` random picks, each at a random place, heading and size.
    void spawn();
};

} // namespace Cellblock
