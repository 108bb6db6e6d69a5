#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The screen canvases, from back to front.
enum class eCanvasOrder {
    Hud = -100, ///< the HUD's full-screen button, which takes the presses that nothing else does
    Screens = 0,
    Counters = 100, ///< coins fly within their counter's canvas, so it covers the reward screens
    Popups = 200,
    Fade = 300,
    Splash = 400,
    Ads = 500,
    Debug = 600,
};

/// A child that fills the screen and is laid out at 1080 x 1920.
SceneObject& AddScreenCanvas(SceneObject& i_Parent, std::string i_Name, eCanvasOrder i_Order);

} // namespace Cellblock
