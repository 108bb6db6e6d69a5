#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Texture;

/// Draws the scene along its object's +z, and converts between the world and the screen.
class Camera final : public Component {
public:
    /// The first enabled camera that has m_IsMain and draws to the screen, or null.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    /// Sets the vertical angle, in degrees.
    void SetFieldOfView(float i_Degrees) { m_FieldOfView = i_Degrees; }
    /// Its alpha is ignored on the screen.
    Color BackgroundColor() const { return m_BackgroundColor; }
    /// Sets what a clearing camera fills with.
    void SetBackgroundColor(Color i_Color) { m_BackgroundColor = i_Color; }

    /// The size of what it draws to: the display or its target texture.
    int PixelWidth() const;
    /// The height of the display or of the target texture.
    int PixelHeight() const;
    /// Width over height.
    float Aspect() const;

    /// Pixels from the bottom left, with the depth in metres as z. A point behind comes back mirrored, with z < 0.
    Vec3 WorldToScreenPoint(Vec3 i_Point) const;
    /// The point at those pixels from the bottom left and that depth in metres.
    Vec3 ScreenToWorldPoint(Vec3 i_Point) const;
    /// As above, with the screen running from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 i_Point) const;
    /// The same, with the screen running from 0 to 1.
    Vec3 ViewportToWorldPoint(Vec3 i_Point) const;
    /// The ray through a screen point, starting on the near plane.
    Ray ScreenPointToRay(Vec2 i_Point) const;

    /// The object's scale plays no part.
    Mat4 ViewMatrix() const;
    /// Perspective or orthographic, between the near and far planes, at the camera's aspect.
    Mat4 ProjectionMatrix() const;

    bool m_IsMain = true; ///< clear it on every camera but the one that shows the game
    float m_NearPlane = 0.1f; ///< metres
    float m_FarPlane = 300; ///< metres
    bool m_IsOrthographic = false;
    float m_OrthographicSize = 5; ///< half the height seen, in metres
    std::uint32_t m_CullingMask = ~0u; ///< bit n set: layer n is drawn
    float m_Depth = 0; ///< cameras draw in ascending order
    bool m_ClearsColor = true; ///< else it draws over the cameras before it
    std::shared_ptr<Texture> m_Target; ///< a Texture::RenderTarget to draw into, in place of the screen

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 halfSizeAt(float i_Depth) const;

    float m_FieldOfView = 60;
    Color m_BackgroundColor = Color::Hex(0xa6e3ff);
};

} // namespace Engine
