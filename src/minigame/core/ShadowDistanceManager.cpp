/*
 * Writes the shadow distance and resolution straight into the current settings. Both setters note
 * the defaults before they change anything, so it does not matter which call comes first.
 */
#include "minigame/core/ShadowDistanceManager.h"

#include "engine/tween/Tweens.h"
#include "framework/core/GameManagerBase.h"

namespace Cellblock {

void ShadowDistanceManager::SetShadowDistance(float i_Value, float i_Time, float i_Delay) {
    readDefaults();
    // A tween still running would go on writing the distance over the new value.
    m_SetShadowDistance.Kill();
    float& distance = ShadowSettings::Current().Distance;
    if (i_Time > 0)
        m_SetShadowDistance = Tweens::Field(*this, distance, i_Value, i_Time).Delay(i_Delay);
    else
        distance = i_Value;
}

void ShadowDistanceManager::SetResolution(eShadowResolution i_Resolution) {
    readDefaults();
    ShadowSettings::Current().Resolution = i_Resolution;
}

void ShadowDistanceManager::OnEnable() {
    readDefaults();
    Listen(GameManagerBase::OnGameReset, &ShadowDistanceManager::gameResetCallback);
}

void ShadowDistanceManager::readDefaults() {
    // A distance of 0 or more marks the defaults as read, so both are taken together and later
    // changes cannot pass for defaults.
    if (m_DefaultDistance >= 0) return;
    m_DefaultDistance = ShadowSettings::Current().Distance;
    m_DefaultResolution = ShadowSettings::Current().Resolution;
}

} // namespace Cellblock
