/*
 * Enabled cameras list themselves with the director, which calls track() to move their objects;
 * View() then reads the pose and adds the noise without writing it back.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/CameraDirector.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

CameraView VirtualCamera::View() const {
    CameraView view{Object().WorldPose(), m_FieldOfView};
    if (const auto* noise = Object().Get<CameraNoise>(); noise && noise->IsEnabled())
        view.Pose.Rotation *= noise->Tilt();
    return view;
}

void VirtualCamera::SetSolo(Ref<VirtualCamera> i_Camera) {
    GetSystem<CameraDirector>().Solo = i_Camera;
}

void VirtualCamera::OnEnable() {
    m_HasTracked = false;
    GetSystem<CameraDirector>().Cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(GetSystem<CameraDirector>().Cameras, this);
}

void VirtualCamera::track() {
    // The first call after enabling snaps to the target, because m_HasTracked was still false.
    const bool isDamped = std::exchange(m_HasTracked, true) && m_FollowDamping > 0;
    if (m_Follow) {
        // Leaves 1% of the gap after m_FollowDamping seconds, at whatever frame rate: half that
        // time closes 90%.
        const float share = isDamped ? 1 - std::pow(0.01f, Time::Delta() / m_FollowDamping) : 1;
        Object().SetPosition(Lerp(Object().Position(), m_Follow->Position() + m_FollowOffset, share));
    }
    if (m_LookAt) Object().LookAt(m_LookAt->Position() + m_LookAtOffset);
}

} // namespace Engine
