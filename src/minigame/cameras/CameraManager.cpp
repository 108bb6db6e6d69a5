/*
 * Looks both cameras up; without a "Camera UI" object the previous reference stays.
 */
#include "minigame/cameras/CameraManager.h"

namespace Cellblock {

void CameraManager::SetRef() {
    m_MainCamera = Camera::Main();
    if (SceneObject* ui = Scene::FindByName("Camera UI")) m_UICamera = ui->Get<Camera>();
}

} // namespace Cellblock
