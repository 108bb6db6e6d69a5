#pragma once

#include "framework/collectables/FlightData.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

/// A style of flying an amount to its counter.
struct SendAnimData {
    CELLBLOCK_NESTED_ENUM(eAnimMode, Linear, Burst)

    /// How many icons leave, and how fast.
    struct BaseAnimData {
        bool IsSpecificAmount = true; ///< `SendAmount` icons, rather than one for each `ItemCost`
        int SendAmount = 0;
        int ItemCost = 0;
        float DelayBetween = 0; ///< seconds
        Curve DelayCurve; ///< multiplies the delay, from the first icon at 0 towards the last at 1
    };
    struct LinearAnimData : BaseAnimData, LinearFlightData {};
    struct BurstAnimData : BaseAnimData, BurstFlightData {};

    eAnimMode AnimMode = eAnimMode::Linear;
    LinearAnimData LinearAnimMode;
    BurstAnimData BurstAnimMode;

    bool isLinearAnimMode() const { return AnimMode == eAnimMode::Linear; }
    bool isBurstAnimMode() const { return AnimMode == eAnimMode::Burst; }

    /// The record of the selected mode.
    const BaseAnimData& ModeData() const {
        if (isBurstAnimMode()) return BurstAnimMode;
        return LinearAnimMode;
    }
};

} // namespace Cellblock
