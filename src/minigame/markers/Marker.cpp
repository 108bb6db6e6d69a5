/*
 * Scales the marker's object between full size and flat with one shared tween, which each call
 * kills before it starts its own.
 */
#include "minigame/markers/Marker.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void Marker::Show() {
    m_HideShowTween.Kill();
    Object().SetActive(true);
    m_HideShowTween = Tweens::Scale(Object(), 1, m_HideTime).Ease(eEase::OutSine);
}

void Marker::Hide() {
    m_HideShowTween.Kill();
    m_HideShowTween = Tweens::Scale(Object(), Vec3(1, 0, 1), m_HideTime).Ease(eEase::OutSine).OnComplete(*this, [this] {
        Object().SetActive(false);
    });
}

} // namespace Cellblock
