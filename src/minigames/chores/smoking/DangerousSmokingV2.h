#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/chores/smoking/SmokerData.h"

namespace Cellblock {

/// Smoking unseen as a part of the free-run world, as far as its cops see it.
class DangerousSmokingV2 final : public Day6MiniGamePartBase {
public:
    struct SmokeProgressionData {
        float SmokeTimeNow = 0; ///< seconds since the present press began
        bool IsSmoke = false;
    };

    /// The part's own position while it has no player.
    Vec3 PlayerPosition() const;
    bool IsSmoke() const { return m_SmokeProgression.IsSmoke; }
    bool IsSmokeTimeNowBig() const { return m_SmokeProgression.SmokeTimeNow > k_UnnoticedSmokeTime; }

private:
    SmokeProgressionData m_SmokeProgression;
};

} // namespace Cellblock
