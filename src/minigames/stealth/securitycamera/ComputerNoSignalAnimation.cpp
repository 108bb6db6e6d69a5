/*
 * Moves the texture to a random offset whenever the summed frame time passes the delay.
 */
#include "minigames/stealth/securitycamera/ComputerNoSignalAnimation.h"

#include "engine/render/MeshRenderer.h"

namespace Cellblock {

void ComputerNoSignalAnimation::OnUpdate() {
    m_DelayToNextNow += Time::Delta();
    // At the default of -1 this never returns, so the texture jumps every frame.
    if (m_DelayToNextNow <= m_DelayToNext) return;
    m_DelayToNextNow = 0;
    const float x = Random::Value();
    const float y = Random::Value();
    m_MeshRenderer->OwnMaterial().SetMainTextureOffset({x, y});
}

} // namespace Cellblock
