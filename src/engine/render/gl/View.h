#pragma once

#include "engine/render/BatchRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

#include <functional>

namespace Engine {

class OutlineEffect;

/// The space that a projection sees.
class Frustum final {
public:
    /// The six planes of what that projection sees.
    explicit Frustum(const Mat4& i_ViewProjection) {
        const Mat4 rows = glm::transpose(i_ViewProjection);
        for (int side = 0; side < 6; ++side) m_Planes[side] = rows[3] + rows[side / 2] * (side % 2 ? -1.f : 1.f);
    }

    /// May be true for a box just beyond a corner.
    bool Touches(const Bounds& i_Box) const {
        return std::ranges::all_of(m_Planes, [&](const Vec4& i_Plane) {
            const Vec3 normal(i_Plane);
            return glm::dot(normal, i_Box.Center()) + glm::dot(glm::abs(normal), i_Box.Size()) / 2 + i_Plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_Planes;
};

/// One look at the scene: a camera's, or that of objects among the UI.
struct View {
    Mat4 ViewProjection{1};
    Viewpoint Eye;
    IVec2 Size{1}; ///< pixels
    std::function<bool(const SceneObject&)> Sees;
    Daylight Lighting;
    bool HasSceneLights = true; ///< lamps and shadows
    const OutlineEffect* Outlines = nullptr;
};

/// A mesh renderer that a view may draw or take a shadow from.
struct Drawable {
    MeshRenderer* Source;
    Bounds Box;
    bool IsInView;
    bool IsCoarse = false; ///< drawn with the renderer's coarse mesh
    const Mesh *Posed = nullptr, *PosedCaster = nullptr;

    /// Poses the mesh at the first request only.
    const Mesh& PosedMesh();
    /// The same for the shadow map, which takes the coarse mesh wherever there is one.
    const Mesh& PosedCasterMesh();
};

} // namespace Engine
