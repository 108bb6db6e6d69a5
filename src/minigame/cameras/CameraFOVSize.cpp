/*
 * Polls the screen size each frame and sets the camera's field of view when it differs from the
 * size last applied. A game reset forces the same step.
 */
#include "minigame/cameras/CameraFOVSize.h"

#include "engine/core/Display.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

float CameraFOVSize::GetFov() const {
    constexpr float k_BaseFov = 60; // degrees, whatever the camera was authored with
    if (m_FOVOriginal < 0) m_FOVOriginal = k_BaseFov;
    if (m_WidthOld <= 0 || m_HeightOld <= 0) return m_FOVOriginal;
    // With MinWH at 0.56, a 1080 by 2400 screen has a ratio of 0.45 and gets 0.56 * 60 / 0.45,
    // about 74.7 degrees. Wider screens stay at 60.
    return std::max(m_FOVOriginal, MinWH * m_FOVOriginal / (float(m_WidthOld) / float(m_HeightOld)));
}

void CameraFOVSize::UpdateFOV() {
    // No real width is -99, so followScreen cannot return early.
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
