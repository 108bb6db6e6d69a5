#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The screen's resolution, density and physical size, as last measured.
struct ScreenData {
    Vec2 m_OriginalRes{0}; ///< pixels
    float m_OriginalDPI = 0; ///< 0 when unknown
    Vec2 m_FinalRes{0}; ///< pixels, scaled
    float FinalDPI = 0; ///< scaled; a typical phone's when unknown
    Vec2 m_ScreenSizeInch{0};
    Vec2 m_ScreenSizeCm{0};
    Vec2 m_ScalingVector{1}; ///< the screen is never scaled, so both are 1
    float Scaling = 1; ///< the mean of the two

    /// Measures the display. Whether to log makes no difference, as the game logs nothing.
    void CalculateData(bool i_LogData = false);
    void CalculateData(Vec2 i_Resolution, float i_DPI);
    void CalculateIfScreenChanges();
    /// Measures again first.
    float ScreenDiagonalSizeInches();
};

} // namespace Cellblock
