#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// For templates: snaps its children to a grid on its floor.
class GridPositionHelper final : public Component {
public:
    float m_CellSize = 5; ///< metres

    void UpdateCells() const {
        for (SceneObject* child : Object().Children()) {
            const Vec3 cells = SafeDivide(child->LocalPosition(), Vec3(m_CellSize));
            child->SetLocalPosition(Vec3(Round(cells.x), 0, Round(cells.z)) * m_CellSize);
        }
    }
};

} // namespace Cellblock
