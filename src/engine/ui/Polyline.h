#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine {

/// A round-ended line through points in its object's own space.
class Polyline final : public Graphic {
public:
    float m_Width = 20; ///< canvas units
    bool m_Loop = false;

    /// The points that the line runs through, in order; none draws nothing.
    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> i_Points) { m_Points = std::move(i_Points); }

    /// The line's triangles, with round ends; `m_Loop` joins the last point to the first.
    void Build(UiMesh& i_Mesh) const override;

private:
    std::vector<Vec2> m_Points;
};

} // namespace Engine
