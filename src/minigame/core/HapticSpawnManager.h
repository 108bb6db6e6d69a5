#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/core/Singleton.h"

namespace Cellblock {

/// Collects a frame's haptic cues and plays the most important one, unless the last frame with a cue is too recent.
class HapticSpawnManager final : public Singleton<HapticSpawnManager> {
public:
    using HapticDataV2 = Cellblock::HapticDataV2;
    using HapticSpawnData = Cellblock::HapticSpawnData;

    /// Offers a cue for this frame. Of equal priorities the first wins.
    void Haptic(const HapticDataV2& i_HapticDataV2);

protected:
    void OnUpdate() override;

private:
    static constexpr int k_NothingPending = -1;

    float m_LastTime = 0; ///< game time of the last frame with a cue, played or dropped
    int m_LastPriority = k_NothingPending;
    eHaptic m_HapticType = eHaptic::Selection;
};

} // namespace Cellblock
