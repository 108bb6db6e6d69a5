#pragma once

#include "framework/Game.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Keeps a widget over a point of the 3D scene. The widget must be anchored at its parent's pivot.
class FollowUIToTransform final : public Component {
public:
    Ref<RectTransform> m_Self; ///< the object's own when unset
    Ref<RectTransform> m_Parent; ///< the parent's when unset
    Ref<SceneObject> m_Target;

    SceneObject* Target() const { return m_Target; }
    void SetTarget(Ref<SceneObject> i_Target) { m_Target = i_Target; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

} // namespace Cellblock
