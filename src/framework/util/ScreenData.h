#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The screen's resolution, density and physical size, as last measured.
struct ScreenData {
    Vec2 m_OriginalRes{0}; ///< pixels
    float m_OriginalDPI = 0; ///< 0 when unknown
    float FinalDPI = 0; ///< a typical phone's when unknown
    Vec2 m_ScreenSizeInch{0};
    Vec2 m_ScreenSizeCm{0};

    /// Measures the display.
    void CalculateData();
    void CalculateData(Vec2 i_Resolution, float i_DPI);
    void CalculateIfScreenChanges();
    /// Measures again first.
    float ScreenDiagonalSizeInches();
};

} // namespace Cellblock
