#pragma once

#include "engine/render/ShadowSettings.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

#include <optional>

namespace Cellblock {

/// Owns the shadow quality, so that levels can change it and a reset puts the distance back.
class ShadowDistanceManager final : public Singleton<ShadowDistanceManager> {
public:
    /// The quality as it was before anything changed it.
    float DefaultDistance() {
        readDefaults();
        return m_DefaultDistance;
    }
    eShadowResolution DefaultResolution() {
        readDefaults();
        return m_DefaultResolution;
    }

    /// Metres, reached over the time after the delay; at once unless the time is above 0.
    void SetShadowDistance(float i_Value, float i_Time, float i_Delay);
    void SetResolution(eShadowResolution i_Resolution);

protected:
    void OnEnable() override;
    void OnDisable() override { m_SetShadowDistance.Kill(); }

private:
    /// Takes the defaults from the quality in force, the first time only.
    void readDefaults();
    void gameResetCallback() { SetShadowDistance(DefaultDistance(), 0, 0); }

    float m_DefaultDistance = -1; ///< metres; below 0 until read
    eShadowResolution m_DefaultResolution{};
    Tween m_SetShadowDistance;
};

} // namespace Cellblock
