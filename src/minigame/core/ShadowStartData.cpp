/*
 * Passes the record on to the shadow manager, with defaults for what it leaves open; a distance of
 * 0 is a request of its own, not the default.
 */
#include "minigame/core/ShadowStartData.h"

#include "minigame/core/ShadowDistanceManager.h"

namespace Cellblock {

void ShadowStartData::Init(float i_Time, float i_Delay) const {
    if (!m_IsWork) return;
    ShadowDistanceManager& shadows = ShadowDistanceManager::Instance();
    shadows.SetShadowDistance(m_Distance < 0 ? shadows.DefaultDistance() : m_Distance, i_Time, i_Delay);
    shadows.SetResolution(m_UpdateResolution ? m_Resolution : shadows.DefaultResolution());
}

} // namespace Cellblock
