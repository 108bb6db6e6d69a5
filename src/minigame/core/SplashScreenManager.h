#pragma once

#include "framework/core/Singleton.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Cellblock {

/// Can open the launch with a logo, which fades away before its background does.
class SplashScreenManager final : public Singleton<SplashScreenManager> {
public:
    Event<> OnSplashScreenShownStart;
    /// Raised when the splash has ended, or a reset has cut it short.
    Event<> OnSplashScreenShownFinished;

    bool ShowSplash = false;
    bool ShowSplashOnEditor = false; ///< for an authoring editor; the game runs in none and goes by `ShowSplash`
    bool IsFinished = true; ///< false until the background is half gone
    float LogoFadeDuration = 1.75f; ///< seconds
    float LogoFadeDelay = 1; ///< seconds
    float BackgroundFadeDuration = 1.25f; ///< seconds
    float BackgroundFadeDelay = 0; ///< seconds
    /// Those left null are looked for below this object, the images as "SplashBackground" and "SplashLogo".
    Ref<Canvas> m_SplashCanvas;
    Ref<Image> m_SplashBackground, m_SplashLogo;

protected:
    void OnAwakeEvent() override;

private:
    void play();
    void endedCallback();
};

} // namespace Cellblock
