/*
 * Shows and hides a trail by changing its time: up to the authored value, or down to 0, after
 * which the object is deactivated.
 */
#include "minigame/world/TrailAnimator.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void TrailAnimator::Show(bool i_IsAnimation) {
    Object().SetActive(true);
    // Show or Hide may run before OnStart, so each captures the authored time before setTime can
    // change it.
    capture();
    setTime(m_TimeTrailDefault, i_IsAnimation);
}

void TrailAnimator::Hide(bool i_IsAnimation) {
    capture();
    setTime(0, i_IsAnimation);
}

void TrailAnimator::capture() {
    // A negative value means not captured yet; later calls keep the first reading.
    if (m_TimeTrailDefault < 0) m_TimeTrailDefault = m_TrailRenderer->Time();
}

void TrailAnimator::setTime(float i_Time, bool i_IsAnimation) {
    m_SetTimeTween.Kill();
    if (!i_IsAnimation) {
        m_TrailRenderer->SetTime(i_Time);
        return deactivateIfGone();
    }
    m_SetTimeTween =
        Tweens::Property(*m_TrailRenderer, &TrailRenderer::Time, &TrailRenderer::SetTime, i_Time, m_TimeShowHide)
            .Ease(eEase::Linear)
            .OnComplete(*this, &TrailAnimator::deactivateIfGone);
}

void TrailAnimator::deactivateIfGone() {
    // This also runs after a show, where it does nothing unless the authored time is itself close
    // to 0.
    if (m_TrailRenderer->Time() < 0.0001f) Object().SetActive(false);
}

} // namespace Cellblock
