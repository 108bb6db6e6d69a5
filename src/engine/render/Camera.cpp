#include "engine/render/Camera.h"

#include "engine/core/Display.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : RenderScene::Current().m_Cameras)
        if (camera->m_IsMain && !camera->m_Target) return camera;
    return nullptr;
}

int Camera::PixelWidth() const {
    return m_Target ? m_Target->Width() : Display::Width();
}

int Camera::PixelHeight() const {
    return m_Target ? m_Target->Height() : Display::Height();
}

float Camera::Aspect() const {
    return float(PixelWidth()) / float(PixelHeight());
}

Vec3 Camera::WorldToScreenPoint(Vec3 i_Point) const {
    return WorldToViewportPoint(i_Point) * Vec3(PixelWidth(), PixelHeight(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 i_Point) const {
    return ViewportToWorldPoint(i_Point / Vec3(PixelWidth(), PixelHeight(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 i_Point) const {
    const Vec3 local = Object().InverseTransformDirection(i_Point - Object().Position());
    return {Vec2(SafeDivide(local, Vec3(halfSizeAt(local.z), 1))) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 i_Point) const {
    const Vec3 local((Vec2(i_Point) * 2.f - 1.f) * halfSizeAt(i_Point.z), i_Point.z);
    return Object().Position() + Object().TransformDirection(local);
}

Ray Camera::ScreenPointToRay(Vec2 i_Point) const {
    const Vec2 across = i_Point / Vec2(PixelWidth(), PixelHeight()) * 2.f - 1.f;
    const Vec3 direction = m_IsOrthographic ? k_Forward : Normalized(Vec3(across * halfSizeAt(1), 1));
    return {ScreenToWorldPoint({i_Point, m_NearPlane}), Object().TransformDirection(direction)};
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(Object().Rotation());
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = halfSizeAt(m_NearPlane);
    return m_IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_NearPlane, m_FarPlane)
                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_NearPlane, m_FarPlane);
}

void Camera::OnEnable() {
    RenderScene::Current().m_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().m_Cameras, this);
}

Vec2 Camera::halfSizeAt(float i_Depth) const {
    const float halfAngle = Clamp(m_FieldOfView, 0.1f, 179) * k_DegToRad / 2;
    return Vec2(Aspect(), 1) * (m_IsOrthographic ? m_OrthographicSize : std::tan(halfAngle) * i_Depth);
}

} // namespace Engine
