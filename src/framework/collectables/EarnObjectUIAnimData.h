#pragma once

#include "framework/collectables/FlightData.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

BOOST_DEFINE_ENUM_CLASS(eCoinSenderType, Default, LevelComplete_Claim, LevelComplete_NoThanks, Override)
BOOST_DEFINE_ENUM_CLASS(eEarnObjectSpawnMode, Linear, Burst)

/// A style of flight for a `CoinSender`.
struct EarnObjectUIAnimData {
    /// How many coins leave, and how fast.
    struct AnimData {
        int CoinsNumber = 0;
        float DelayBetweenCoins = 0; ///< seconds
        Curve DelayBetweenCoinsCurve; ///< multiplies the delay, from the first coin at 0 towards the last at 1
    };
    struct LinearAnimData : AnimData, LinearFlightData {};
    struct BurstAnimData : AnimData, BurstFlightData {};

    eEarnObjectSpawnMode SpawnMode = eEarnObjectSpawnMode::Linear;
    LinearAnimData LinearMode;
    BurstAnimData BurstMode;

    /// The record of the selected mode.
    const AnimData& ModeData() const {
        if (SpawnMode == eEarnObjectSpawnMode::Burst) return BurstMode;
        return LinearMode;
    }
};

} // namespace Cellblock
