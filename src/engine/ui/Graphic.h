#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class RectTransform;
class UiMesh;

/// Anything drawn in a rectangle. It brings the rectangle if its object has none; disabled, it is neither drawn nor
/// pressed.
class Graphic : public Component {
public:
    /// The authored colour, alpha included.
    Engine::Color Color() const { return m_Color; }
    void SetColor(Engine::Color i_Color) { m_Color = i_Color; }
    /// The colour's alpha alone.
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float i_Alpha) { m_Color.a = i_Alpha; }
    /// Multiplies the colour without changing it: a button's pressed and disabled looks.
    Engine::Color Tint() const { return m_Tint; }
    void SetTint(Engine::Color i_Tint) { m_Tint = i_Tint; }
    /// 0 is full colour, 1 grey.
    float Desaturation() const { return m_Desaturation; }
    void SetDesaturation(float i_Amount) { m_Desaturation = i_Amount; }

    /// In the scene, whether it is drawn over whatever stands before it, as a line that no wall may hide. Off unless
    /// set; a screen's graphics are drawn over the scene in any case.
    bool SeenThrough() const { return m_IsSeenThrough; }
    void SetSeenThrough(bool i_IsSeenThrough) { m_IsSeenThrough = i_IsSeenThrough; }

    /// Whether its rectangle takes presses, visible or not. On for an Image, off for the rest.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool i_Target) { m_RaycastTarget = i_Target; }

    /// The rectangle that it is drawn in.
    RectTransform& Rectangle() const;

    /// Adds its triangles, in the object's own space. Called only when a frame is drawn.
    virtual void Build(UiMesh& i_Mesh) const = 0;

protected:
    void OnCreate() override;

private:
    Engine::Color m_Color{1, 1, 1, 1};
    Engine::Color m_Tint{1, 1, 1, 1};
    float m_Desaturation = 0;
    bool m_RaycastTarget = false;
    bool m_IsSeenThrough = false;
    mutable Ref<RectTransform> m_Rectangle;
};

} // namespace Engine
