#include "framework/util/ScreenData.h"

#include "engine/core/Display.h"

namespace Cellblock {

namespace {

constexpr float k_TypicalDPI = 320;
constexpr float k_CentimetresPerInch = 2.54f;

} // namespace

void ScreenData::CalculateData() {
    CalculateData(Display::Size(), Display::Density());
}

void ScreenData::CalculateData(Vec2 i_Resolution, float i_DPI) {
    m_OriginalRes = i_Resolution;
    m_OriginalDPI = i_DPI;
    FinalDPI = i_DPI > 0 ? i_DPI : k_TypicalDPI;
    m_ScreenSizeInch = i_Resolution / FinalDPI;
    m_ScreenSizeCm = m_ScreenSizeInch * k_CentimetresPerInch;
}

void ScreenData::CalculateIfScreenChanges() {
    if (Display::Size() != m_OriginalRes) CalculateData();
}

float ScreenData::ScreenDiagonalSizeInches() {
    CalculateData();
    return Length(m_ScreenSizeInch);
}

} // namespace Cellblock
