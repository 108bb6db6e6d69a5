/*
 * Passes an authored pose to the camera rig, or copies poses between the two for placing them by
 * hand. The rig does the moving; this side only supplies position, angles, hand offset and timing.
 */
#include "minigame/cameras/CameraAnimation.h"

#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

void CameraAnimation::Activate(bool i_IsRemoveTime) const {
    if (const auto rig = CameraRoot()) {
        // A time of -1 is not above 0, so the rig cuts to the pose and the delay plays no part.
        rig->StartAnimation(Object().Name(), Object().Position(), Rotation(), HandPosition(),
                            i_IsRemoveTime ? -1 : m_Time, m_Delay, m_Ease);
    }
}

void CameraAnimation::debugActivate() const {
    const auto rig = CameraRoot();
    if (!rig) return;
    rig->Object().SetPosition(Object().Position());
    rig->SetRotation(Rotation());
    rig->SetHandPosition(m_Hand->LocalPosition());
}

void CameraAnimation::debugCopy() {
    const auto rig = CameraRoot();
    if (!rig) return;
    Object().SetPosition(rig->Object().Position());
    m_Rotator->SetLocalEuler(rig->Rotation());
    m_Hand->SetLocalPosition(rig->HandPosition());
}

Ref<CameraRoot> CameraAnimation::CameraRoot() const {
    // The search runs only while no rig is held.
    if (!m_CameraRoot) m_CameraRoot = Scene::Find<Cellblock::CameraRoot>();
    return m_CameraRoot;
}

} // namespace Cellblock
