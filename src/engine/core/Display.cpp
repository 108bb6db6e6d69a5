/*
 * Holds the window's size in one static and derives the other measures from it at each call, so a
 * new size counts at once.
 */
#include "engine/core/Display.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float k_PhoneWidth = 2.7f; ///< inches
IVec2 s_WindowSize{540, 960};

} // namespace

int Display::Width() {
    // A window of 800 by 800 gives 600; one of 540 by 960 would give 720 and is cut to 540.
    return std::clamp(s_WindowSize.y * 3 / 4, 1, s_WindowSize.x);
}
int Display::Height() {
    return s_WindowSize.y;
}
Vec2 Display::Size() {
    return {Width(), Height()};
}
float Display::Aspect() {
    return float(Width()) / float(Height());
}
float Display::Density() {
    return float(Width()) / k_PhoneWidth;
}
IVec2 Display::WindowSize() {
    return s_WindowSize;
}

Rect Display::Viewport() {
    const Vec2 corner((s_WindowSize.x - Width()) / 2, 0);
    return {corner, corner + Size()};
}

void Display::SetWindowSize(IVec2 i_Pixels) {
    if (i_Pixels.x > 0 && i_Pixels.y > 0) s_WindowSize = i_Pixels;
}

} // namespace Engine
