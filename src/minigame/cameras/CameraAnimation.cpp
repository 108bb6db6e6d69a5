#include "minigame/cameras/CameraAnimation.h"

#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

void CameraAnimation::Activate(bool i_IsRemoveTime) const {
    if (const auto rig = CameraRoot()) {
        rig->StartAnimation(Object().Name(), Object().Position(), Rotation(), HandPosition(),
                            i_IsRemoveTime ? -1 : m_Time, m_Delay, m_Ease);
    }
}

Ref<CameraRoot> CameraAnimation::CameraRoot() const {
    if (!m_CameraRoot) m_CameraRoot = Scene::Find<Cellblock::CameraRoot>();
    return m_CameraRoot;
}

} // namespace Cellblock
