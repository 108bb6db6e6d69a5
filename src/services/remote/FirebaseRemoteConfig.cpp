#include "services/remote/FirebaseRemoteConfig.h"

#include <fmt/format.h>

namespace Cellblock {
namespace {

constexpr std::string_view k_FlushKey = "FlushDeviceConfig";

} // namespace

void FirebaseRemoteConfigBase::Init() {
    SetDefaults();
    flushDeviceConfigIfNeeded();
}

void FirebaseRemoteConfigBase::SetDefaults() {
    const auto record = [this](const auto&... i_Settings) {
        ((ConfigDefaults[i_Settings.Key] = i_Settings.Value()), ...);
    };
    record(ConfigVersion, MaxContinueAmount, ABTestVersion, IsAdsEnabled, IsBannerEnabled, IsInterstitialEnabled,
           InterstitalSessionStartEnabled, InterstitialLevelCompleteCounter, InterstitialLevelFailedCounter,
           InterstitialMinLevel, IsRewardVideosEnabled, RewardVideoCoolDown, InterstitialCoolDown, IsTestSuiteEnabled,
           IsRateUsEnabled);
}

std::string FirebaseRemoteConfigBase::PrintRemoteConfigValues() const {
    std::string text;
    for (const auto& [key, value] : ConfigDefaults) {
        text += key + ": ";
        std::visit(
            [&text](const auto& i_Value) {
                using T = std::decay_t<decltype(i_Value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    text += i_Value;
                else if constexpr (std::is_same_v<T, bool>)
                    text += i_Value ? "true" : "false";
                else
                    text += fmt::format("{}", i_Value);
            },
            value);
        text += '\n';
    }
    return text;
}

void FirebaseRemoteConfigBase::flushDeviceConfigIfNeeded() {
    if (Preferences::GetString(k_FlushKey, "-1") == FlushDeviceConfig) return;
    Preferences::SetString(k_FlushKey, FlushDeviceConfig);
    for (const auto& [key, value] : ConfigDefaults) Preferences::DeleteKey(key);
    ConfigDefaults.clear();
    SetDefaults();
}

} // namespace Cellblock
