#include "content/kit/Motions.h"

#include "engine/render/Camera.h"

namespace Cellblock {

void Wobble::OnStart() {
    m_RestPosition = Object().LocalPosition();
    m_RestScale = Object().LocalScale();
}

void Wobble::OnUpdate() {
    const float wave = std::sin(2 * k_Pi * Time::Now() / m_Period);
    if (m_Bob != Vec3(0)) Object().SetLocalPosition(m_RestPosition + m_Bob * wave);
    if (m_Swell != 0) Object().SetLocalScale(m_RestScale * (1 + m_Swell * wave));
    if (m_Spin != Vec3(0)) Object().Rotate(m_Spin * Time::Delta());
}

void Hover::OnLateUpdate() {
    if (m_Target) Object().SetPosition(m_Target->Position() + Vec3(0, m_Height, 0));
}

void FaceCamera::OnLateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

} // namespace Cellblock
