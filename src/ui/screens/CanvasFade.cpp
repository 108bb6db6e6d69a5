/*
 * Fades a cover image up to hide the scene and down to reveal it. The short `Fade` fills in the
 * configured time and colour and passes on to the long one, whose tween ends in
 * `fadeEndedCallback`.
 */
#include "ui/screens/CanvasFade.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/FadeData.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

void CanvasFade::OnStart() {
    if (m_FadeImage) m_FadeImage->SetColor(GameConfig::Instance().Fade.Color().WithAlpha(1));
    Fade(0);
    // Either reset kills a fade that is under way, which would leave the cover up.
    ListenUntilDestroyed(GameManager::OnGameReset, [this] { Fade(0); });
    ListenUntilDestroyed(GameManager::OnLevelReset, [this] { Fade(0); });
}

void CanvasFade::Fade(float i_EndValue, Action i_OnComplete) {
    const FadeData& data = GameConfig::Instance().Fade;
    Fade(i_EndValue, data.Time(), data.Color(), std::move(i_OnComplete));
}

void CanvasFade::Fade(float i_EndValue, float i_Time, Color i_Color, Action i_OnComplete) {
    const FadeData& data = GameConfig::Instance().Fade;
    // With a configured opacity of 0.8, an end of 0.5 becomes 0.8, while 0.3 stays as it is.
    if (i_EndValue > data.Alpha() * 0.5f) i_EndValue = data.Alpha();
    m_TweenCallback = std::move(i_OnComplete);
    if (!m_FadeImage) return;

    Tweens::KillTarget(*m_FadeImage);
    m_FadeImage->SetEnabled(true);
    // The new colour takes over the present alpha, so a fade that interrupts another goes on from
    // where that one stood.
    m_FadeImage->SetColor(i_Color.WithAlpha(m_FadeImage->Alpha()));
    Tweens::Fade(*m_FadeImage, i_EndValue, i_Time)
        .Delay(i_EndValue < 0.1f ? data.DelayTo0() : 0)
        .OnComplete(*this, &CanvasFade::fadeEndedCallback);
}

void CanvasFade::fadeEndedCallback() {
    // The same halfway mark tells covered from clear: the image stays enabled after a fade up and
    // is switched off after a fade down.
    m_FadeImage->SetEnabled(m_FadeImage->Alpha() > GameConfig::Instance().Fade.Alpha() * 0.5f);
    // Taken out first: the action usually starts the next fade.
    if (const Action action = std::exchange(m_TweenCallback, {})) action();
}

} // namespace Cellblock
