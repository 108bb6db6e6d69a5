#include "minigame/core/ShadowDistanceManager.h"

#include "engine/tween/Tweens.h"
#include "framework/core/GameManagerBase.h"

namespace Cellblock {

void ShadowDistanceManager::SetShadowDistance(float i_Value, float i_Time, float i_Delay) {
    defaults();
    m_SetShadowDistance.Kill();
    float& distance = ShadowSettings::Current().Distance;
    if (i_Time > 0)
        m_SetShadowDistance = Tweens::Field(*this, distance, i_Value, i_Time).Delay(i_Delay);
    else
        distance = i_Value;
}

void ShadowDistanceManager::SetResolution(eShadowResolution i_Resolution) {
    defaults();
    ShadowSettings::Current().Resolution = i_Resolution;
}

void ShadowDistanceManager::OnEnable() {
    defaults();
    Listen(GameManagerBase::OnGameReset, &ShadowDistanceManager::gameResetCallback);
}

const ShadowSettings& ShadowDistanceManager::defaults() {
    if (!m_Defaults) m_Defaults = ShadowSettings::Current();
    return *m_Defaults;
}

} // namespace Cellblock
