#pragma once

#include "engine/render/ShadowSettings.h"

namespace Cellblock {

/// The shadow quality that a level, or one camera pose of it, asks for.
struct ShadowStartData {
    float m_Distance = -1; ///< metres; below 0 asks for the default
    bool m_UpdateResolution = false; ///< false asks for the default
    Engine::eShadowResolution m_Resolution = Engine::eShadowResolution::Low;
    bool m_IsWork = true;

    /// Applies it: the distance over the time after the delay (at once unless the time is above 0), the rest at once.
    void Init(float i_Time, float i_Delay) const;
};

} // namespace Cellblock
