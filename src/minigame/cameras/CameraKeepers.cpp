/*
 * Small components that keep cameras in step with the screen and with game resets. The zero
 * virtual camera is switched off before a reset and on again when a level's CameraEnableZero
 * starts.
 */
#include "minigame/cameras/CameraKeepers.h"

#include "framework/core/GameManager.h"
#include "minigame/cameras/CameraFOVSize.h"
#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

void VirtualCameraFOVController::fit() {
    const float degrees = CameraFOVSize::Instance().GetFov();
    // The exchange stores the new angle and compares the old one, so the camera is written only on
    // a change. A null camera leaves m_Fitted untouched.
    if (m_VirtualCamera && std::exchange(m_Fitted, degrees) != degrees) m_VirtualCamera->m_FieldOfView = degrees;
}

void CameraAwakeFix::OnEnable() {
    Listen(GameManager::OnPreGameReset, &CameraAwakeFix::restore);
}

void CameraAwakeFix::restore() {
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
    CameraRoot::Instance().VirtualCameraZero->SetEnabled(false);
}

void CameraEnableZero::OnStart() {
    if (m_IsWork) CameraRoot::Instance().VirtualCameraZero->SetEnabled(true);
}

void CameraBackground::OnEnable() {
    Listen(GameManagerBase::OnGameReset, [this] { m_Camera->SetBackgroundColor(m_Color); });
}

} // namespace Cellblock
