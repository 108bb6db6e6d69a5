#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine {

/// A round-ended line through points in its object's own space.
class Polyline final : public Graphic {
public:
    float m_Width = 20; ///< canvas units
    bool m_Loop = false;

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> i_Points) { m_Points = std::move(i_Points); }

    void Build(UiMesh& i_Mesh) const override;

private:
    std::vector<Vec2> m_Points;
};

} // namespace Engine
