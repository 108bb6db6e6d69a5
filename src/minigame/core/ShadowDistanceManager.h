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
    float DefaultDistance() { return defaults().Distance; }
    eShadowResolution DefaultResolution() { return defaults().Resolution; }

    /// Metres, reached over the time after the delay; at once unless the time is above 0.
    void SetShadowDistance(float i_Value, float i_Time, float i_Delay);
    void SetResolution(eShadowResolution i_Resolution);

protected:
    void OnEnable() override;
    void OnDisable() override { m_SetShadowDistance.Kill(); }

private:
    const ShadowSettings& defaults();
    void gameResetCallback() { SetShadowDistance(DefaultDistance(), 0, 0); }

    std::optional<ShadowSettings> m_Defaults;
    Tween m_SetShadowDistance;
};

} // namespace Cellblock
