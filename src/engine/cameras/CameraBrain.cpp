/*
 * Keeps the last view shown and eases it towards the live camera's view, which the director hands
 * over through show() after moving the cameras. A change of camera restarts m_Elapsed; the blend
 * lasts until that reaches m_Duration, and a duration of 0 is a cut.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/CameraDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {

std::string CameraBrain::LiveName() const {
    return m_Live ? m_Live->Object().Name() : std::string();
}
void CameraBrain::OnEnable() {
    GetSystem<CameraDirector>().Brains.push_back(this);
}
void CameraBrain::OnDisable() {
    std::erase(GetSystem<CameraDirector>().Brains, this);
}

void CameraBrain::show(VirtualCamera* i_Live) {
    if (!i_Live) m_Shown.reset();
    if (i_Live != m_Live || !i_Live) {
        // A blend that is interrupted goes on from where it had got to.
        m_Outgoing = IsBlending() ? nullptr : m_Live;
        m_Live = i_Live;
        m_From = m_Shown.value_or(CameraView{});
        m_Elapsed = 0;
        // With no live camera m_Shown is already empty, so i_Live is not dereferenced here.
        m_Duration = m_Shown ? i_Live->m_BlendTime.value_or(m_BlendTime) : 0;
    }
    if (!i_Live) return;

    CameraView view = i_Live->View();
    m_Elapsed += Time::Delta();
    if (IsBlending()) {
        // An outgoing camera is read anew so that its own movement carries on; without one m_From
        // stays frozen.
        if (m_Outgoing) m_From = m_Outgoing->View();
        const float t = ApplyEase(m_BlendEase, m_Elapsed / m_Duration);
        view = {{Lerp(m_From.Pose.Position, view.Pose.Position, t), Slerp(m_From.Pose.Rotation, view.Pose.Rotation, t)},
                Lerp(m_From.FieldOfView, view.FieldOfView, t)};
    }
    m_Shown = view;
    Object().SetWorldPose(view.Pose);
    Object().Require<Camera>().SetFieldOfView(view.FieldOfView);
}

} // namespace Engine
