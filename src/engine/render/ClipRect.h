#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// Cuts what the cameras draw of the meshes, labels and sprites at and below its object to a rectangle in the object's
/// own x-y plane, as a window in the scene: a strip that slides past the rectangle's edges shows only within it. Only
/// the colour is cut; shadows, outlines and rays are not. Where two are nested, the inner one cuts alone.
class ClipRect final : public Component {
public:
    Vec2 m_Min{-0.5f}, m_Max{0.5f}; ///< the rectangle's corners, in the object's local units

    /// The four sides as world planes, one a row: a point within the rectangle's prism gives no negative product.
    Mat4 WorldPlanes() const;
    /// The one that cuts a renderer on that object, or null: the innermost of those enabled around it.
    static const ClipRect* Around(const SceneObject& i_Object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
