#pragma once

#include "framework/Game.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// An arrow at the edge of the screen that points at something off it, and hides while it is in view. Its rectangle
/// is anchored at the centre of its parent's.
class ArrowBase : public Component {
public:
    Ref<RectTransform> m_Self; ///< moved and turned
    Ref<SceneObject> m_Arrow; ///< what shows
    Ref<SceneObject> m_Scale; ///< scaled to the configured size

    /// What it points at, or null for nothing.
    virtual SceneObject* CheckTransform() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<RectTransform> m_Parent;
    Vec2 m_RealScreenPosition{0}; ///< the target in the parent's space, before the clamp to its edge
};

} // namespace Cellblock
