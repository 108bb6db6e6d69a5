/*
 * Turns a pointer drag into a direction of length 0 to 1 and tilts the lever towards it. TapDown
 * has to come first, as dragging and releasing do nothing until it has set the working flag.
 * Listeners get the target direction at once, while the tilt eases after it each frame.
 */
#include "minigames/stealth/stealpackage/JoystickGO.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace Cellblock {

Vec3 JoystickGO::inputPosition() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return m_TapDownPosition;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const float height = m_InputPlane->Position().y;
    return ray.Origin + ray.Direction * ((height - ray.Origin.y) / ray.Direction.y);
}

void JoystickGO::TapDown() {
    m_IsWork = true;
    m_TapDownPosition = inputPosition();
}

void JoystickGO::TryDrag() {
    if (!m_IsWork) return;
    const Vec3 delta = inputPosition() - m_TapDownPosition;
    // With a radius of 0.2, a drag of 0.1 gives half power, and one of 0.5 is clamped to 1.
    const float power = Clamp01(Length(delta) / m_RadiusPower);
    const Vec3 local = Normalized(m_InputPlane->InverseTransformDirection(delta));
    m_TargetDir = {power * local.x, power * local.z};
    OnDirUpdated.Raise(m_TargetDir);
}

void JoystickGO::TryTapUp() {
    if (!m_IsWork) return;
    m_TargetDir = Vec2(0);
    m_IsWork = false;
    OnDirUpdated.Raise(m_TargetDir);
}

void JoystickGO::OnUpdate() {
    m_RealDir += (m_TargetDir - m_RealDir) * Clamp01(m_DirLerpPower * Time::Delta());
    if (m_Root) m_Root->SetLocalEuler({m_AngleMax * m_RealDir.y, 0, -m_AngleMax * m_RealDir.x});
}

} // namespace Cellblock
