#include "minigame/cameras/CameraFOVSize.h"

#include "engine/core/Display.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

float CameraFOVSize::GetFov() const {
    constexpr float k_FOVOriginal = 60;
    if (m_WidthOld <= 0 || m_HeightOld <= 0) return k_FOVOriginal;
    return std::max(k_FOVOriginal, MinWH * k_FOVOriginal / (float(m_WidthOld) / float(m_HeightOld)));
}

void CameraFOVSize::UpdateFOV() {
    m_WidthOld = -99;
    followScreen();
}

void CameraFOVSize::OnEnable() {
    Listen(GameManager::OnPreGameReset, &CameraFOVSize::UpdateFOV);
}

void CameraFOVSize::followScreen() {
    if (m_WidthOld == Display::Width() && m_HeightOld == Display::Height()) return;
    m_WidthOld = Display::Width();
    m_HeightOld = Display::Height();
    Camera->SetFieldOfView(GetFov());
}

} // namespace Cellblock
