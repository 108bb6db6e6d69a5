/*
 * Sets a bar's fill, directly or by a short tween that replaces the one before.
 */
#include "ui/screens/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void ProgressBar::SetProgress(float i_Progress, bool i_IsAnimated) {
    // Must come before a direct set too, or a tween still running would overwrite it.
    m_ProgressTween.Kill();
    if (!m_ProgressImage) return;
    const float fill = Clamp01(i_Progress);
    if (!i_IsAnimated) return m_ProgressImage->SetFillAmount(fill);
    m_ProgressTween = Tweens::Fill(*m_ProgressImage, fill, m_TimeAnimation).Ease(eEase::OutSine).Owner(*this);
}

} // namespace Cellblock
