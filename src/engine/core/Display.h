#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The screen that the game sees: the window, less side bars where that is wider than 3:4.
/// Screen points are pixels from its bottom left, y up. It is never smaller than one pixel.
namespace Display {

/// The screen's width in pixels, at least 1.
int Width();
/// The screen's height in pixels, at least 1.
int Height();
/// Width and height in pixels.
Vec2 Size();
/// Width over height.
float Aspect();
/// Pixels per inch, as if the screen were a phone 2.7 inches wide.
float Density();

/// The whole window, in pixels.
IVec2 WindowSize();
/// Where the screen lies in the window, in pixels from the window's bottom left.
Rect Viewport();
/// Called by whoever owns the window. A window without area keeps the last size.
void SetWindowSize(IVec2 i_Pixels);

} // namespace Display
} // namespace Engine
