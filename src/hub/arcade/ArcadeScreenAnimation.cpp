/*
 * Gives the noise texture a random offset whenever the time gathered since the last shift exceeds
 * m_DelayToNext, then counts from zero again.
 */
#include "hub/arcade/ArcadeScreenAnimation.h"

#include "engine/render/MeshRenderer.h"

namespace Cellblock {

void ArcadeScreenAnimation::OnUpdate() {
    m_DelayToNextNow += Time::Delta();
    if (m_DelayToNextNow <= m_DelayToNext) return;
    m_DelayToNextNow = 0;
    m_MeshRenderer->OwnMaterial().SetTextureOffset(Material::k_NoiseTex,
                                                   {Random::Effects().Value(), Random::Effects().Value()});
}

} // namespace Cellblock
