/*
 * Builds the splash as one tween sequence: a pause, the logo's fade, another pause, the
 * background's fade. Callbacks at fixed times report the start and set the finished flag early.
 * The closing work hangs on the kill handler, so that it is done whether the sequence ran out or
 * was cut short.
 */
#include "minigame/core/SplashScreenManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

namespace {

// Being above 0, it has the start event raised by the running sequence and not within the awake
// hook, when later objects may not be listening yet.
constexpr float k_DelayToShownStart = 0.025f; ///< seconds

} // namespace

void SplashScreenManager::OnAwakeEvent() {
    if (!m_SplashCanvas) m_SplashCanvas = Object().GetInChildren<Canvas>(eSearch::IncludeInactive);
    if (!m_SplashBackground) m_SplashBackground = FindDeepChild<Image>(&Object(), "SplashBackground");
    if (!m_SplashLogo) m_SplashLogo = FindDeepChild<Image>(&Object(), "SplashLogo");
    if (ShowSplash) play();
}

void SplashScreenManager::play() {
    IsFinished = false;
    if (m_SplashBackground) m_SplashBackground->Object().SetActive(true);

    const TweenSequence splash = Tweens::Sequence(*this).AppendInterval(LogoFadeDelay);
    if (m_SplashLogo) splash.Append(Tweens::Fade(*m_SplashLogo, 0, LogoFadeDuration));
    splash.AppendInterval(BackgroundFadeDelay);
    if (m_SplashBackground) splash.Append(Tweens::Fade(*m_SplashBackground, 0, BackgroundFadeDuration));

    // Counts only half of the background's fade: with the default values 1 + 1.75 + 0 + 0.625 =
    // 3.375 seconds, while the whole sequence lasts 4.
    const float finishTime = LogoFadeDelay + LogoFadeDuration + BackgroundFadeDelay + BackgroundFadeDuration / 2;
    splash.InsertCallback(k_DelayToShownStart, [this] { OnSplashScreenShownStart.Raise(); })
        .InsertCallback(finishTime, [this] { IsFinished = true; })
        .OnKill([this] { endedCallback(); });
}

void SplashScreenManager::endedCallback() {
    // Set here as well, because a sequence that was cut short may not have reached the callback
    // that sets it.
    IsFinished = true;
    if (m_SplashCanvas) m_SplashCanvas->Object().SetActive(false);
    OnSplashScreenShownFinished.Raise();
}

} // namespace Cellblock
