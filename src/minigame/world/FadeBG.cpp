/*
 * Drives the backdrop's alpha through a single tween, so that each call to show or hide replaces
 * the fade before it.
 */
#include "minigame/world/FadeBG.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void FadeBG::fade(float i_Alpha, float i_Delay, float i_Time) {
    m_FadeTween.Kill();
    if (!m_Renderer) return;
    m_FadeTween = Tweens::Property(m_Renderer->OwnMaterial(), &Material::Alpha, &Material::SetAlpha, i_Alpha, i_Time)
                      .Delay(i_Delay)
                      .Ease(eEase::Linear)
                      .Owner(*this);
}

} // namespace Cellblock
