/*
 * Keeps the authored alpha at creation and hides the overlay, so that `StartEffect` can fade up to
 * that alpha and back to 0. A hit during a flash kills the running fades, which would otherwise
 * compete for the same alpha.
 */
#include "hub/arcade/ArcadeMachineHitEffect.h"

#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void ArcadeMachineHitEffect::StartEffect() {
    m_HitTweens.Kill();
    m_HitTweens = Tweens::Sequence(*this)
                      .Append(Tweens::Fade(*m_SpriteRenderer, m_AlphaDefault, m_TimeToAlpha1).Ease(eEase::Linear))
                      .Append(Tweens::Fade(*m_SpriteRenderer, 0, m_TimeToAlpha0).Ease(eEase::Linear));
}

void ArcadeMachineHitEffect::OnCreate() {
    m_AlphaDefault = m_SpriteRenderer->Alpha();
    m_SpriteRenderer->SetColor({1, 1, 1, 0});
}

} // namespace Cellblock
