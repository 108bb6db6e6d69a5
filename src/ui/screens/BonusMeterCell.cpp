/*
 * Moves one cell between its authored size and `m_Scale` with a single tween, which each change
 * kills and replaces.
 */
#include "ui/screens/BonusMeterCell.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void BonusMeterCell::Clear() {
    m_ScaleTween.Kill();
    // Captured once, from x alone. `Clear` has to run before the first `ScaleUp`, while the cell
    // still has its authored scale.
    if (m_ScaleDefault < 0) m_ScaleDefault = Object().LocalScale().x;
    m_IsScaleUp = false;
    Object().SetLocalScale(Vec3(m_ScaleDefault));
}

void BonusMeterCell::ScaleUp() {
    // The flag makes repeated calls harmless: a tween starts only when the state changes.
    if (!std::exchange(m_IsScaleUp, true)) scaleTo(m_Scale);
}

void BonusMeterCell::ScaleNormal() {
    if (std::exchange(m_IsScaleUp, false)) scaleTo(m_ScaleDefault);
}

void BonusMeterCell::ScaleVictoryAnimation() {
    Clear();
    m_IsScaleUp = true;
    m_ScaleTween =
        Tweens::Scale(Object(), m_Scale, 0.2f).Ease(eEase::InOutSine).Loops(Tween::k_Endless, eLoopType::Yoyo);
}

void BonusMeterCell::scaleTo(float i_Scale) {
    m_ScaleTween.Kill();
    m_ScaleTween = Tweens::Scale(Object(), i_Scale, 0.1f);
}

} // namespace Cellblock
