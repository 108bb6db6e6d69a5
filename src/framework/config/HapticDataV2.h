#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

namespace Cellblock {

/// One authored haptic cue.
struct HapticDataV2 {
    bool IsWork = true;
    eHaptic HapticType = eHaptic::LightImpact;
    int Priority = 5; ///< the highest of a frame's cues is played

    /// Offers the cue to the `HapticSpawnManager` for this frame.
    void Haptic() const;
};

/// How often cues may play.
struct HapticSpawnData {
    float MinDelay = 0.1f; ///< seconds of game time between two frames with a cue

    /// The player's stored vibration switch.
    bool IsWork() const;
    void SetIsWork(bool i_IsWork) const;
};

} // namespace Cellblock
