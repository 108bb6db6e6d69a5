/*
 * Groups the haptics settings with three tables of effect styles, each read through a lookup that
 * falls back to the same shared key.
 */
#pragma once

#include "engine/platform/Device.h"
#include "framework/collectables/EarnMessageAnimData.h"
#include "framework/collectables/ReceiveAnimData.h"
#include "framework/collectables/SendAnimData.h"
#include "framework/config/SerializedDictionary.h"

#include <string>

namespace Cellblock {

/// What a flight's arrivals feel like.
struct HapticsData {
    // CoinSender fills this struct by position, so reordering the fields would change what its
    // values mean.
    bool IsPlayHapticsOnReceive = true;
    eHaptic ReceivedHaptics = eHaptic::Selection;
    eHaptic CompleteHaptics = eHaptic::MediumImpact;
    float HapticsCooldown = 0.05f; ///< seconds
};

/// The styles of the collectable effects, by name. An unknown name gets the "Default" one.
struct CollectableData {
    static constexpr const char* k_Default = "Default";

    // Each table needs its own entry under the fallback key, since a lookup falls back within the
    // table it searches and not across to the others.
    SerializedDictionary<std::string, SendAnimData> SendAnimDataDictionary;
    SerializedDictionary<std::string, ReceiveAnimData> ReceiveAnimDataDictionary;
    SerializedDictionary<std::string, EarnMessageAnimData> EarnMessageAnimDataDictionary;
    HapticsData Haptics;

    const SendAnimData& SendStyle(const std::string& i_Name) const {
        return SendAnimDataDictionary.GetOr(i_Name, k_Default);
    }
    const ReceiveAnimData& ReceiveStyle(const std::string& i_Name) const {
        return ReceiveAnimDataDictionary.GetOr(i_Name, k_Default);
    }
    const EarnMessageAnimData& EarnMessageStyle(const std::string& i_Name) const {
        return EarnMessageAnimDataDictionary.GetOr(i_Name, k_Default);
    }
};

} // namespace Cellblock
