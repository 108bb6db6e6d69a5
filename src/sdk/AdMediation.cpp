/*
 * Sizes a banner in three steps of screen height: 1920 pixels at 320 per inch make dp 2, and 1920
 * > 1440 gives 180 pixels.
 */
#include "sdk/AdMediation.h"

namespace Cellblock::Sdk {

int BannerHeight(float i_ScreenHeight, float i_PixelsPerInch) {
    const float dp = i_PixelsPerInch / 160; // pixels per density-independent pixel
    const float height = i_ScreenHeight > 720 * dp ? 90 : i_ScreenHeight > 400 * dp ? 50 : 32;
    return Engine::RoundToInt(dp * height);
}

} // namespace Cellblock::Sdk
