/*
 * Derives the screen's physical size from its resolution and density, and measures again on
 * request or when the resolution has changed.
 */
#include "framework/util/ScreenData.h"

#include "engine/core/Display.h"

namespace Cellblock {

namespace {

constexpr float k_TypicalDPI = 320;
constexpr float k_CentimetresPerInch = 2.54f;

} // namespace

void ScreenData::CalculateData(bool) {
    CalculateData(Display::Size(), Display::Density());
}

void ScreenData::CalculateData(Vec2 i_Resolution, float i_DPI) {
    m_OriginalRes = i_Resolution;
    m_OriginalDPI = i_DPI;
    m_ScalingVector = Vec2(1);
    Scaling = (m_ScalingVector.x + m_ScalingVector.y) / 2;
    m_FinalRes = i_Resolution * m_ScalingVector;
    // Without a known density the typical one avoids a division by 0: 1080 pixels then count as
    // 1080 / 320 = 3.375 inches.
    FinalDPI = i_DPI > 0 ? i_DPI * Scaling : k_TypicalDPI;
    m_ScreenSizeInch = m_FinalRes / FinalDPI * m_ScalingVector;
    m_ScreenSizeCm = m_ScreenSizeInch * k_CentimetresPerInch;
}

void ScreenData::CalculateIfScreenChanges() {
    const Vec2 difference = Display::Size() - m_OriginalRes;
    // Compares the squared length of the change, which needs no root.
    if (Dot(difference, difference) >= 1e-10f) CalculateData();
}

float ScreenData::ScreenDiagonalSizeInches() {
    CalculateData();
    return Length(m_ScreenSizeInch);
}

} // namespace Cellblock
