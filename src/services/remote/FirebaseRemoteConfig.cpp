#include "services/remote/FirebaseRemoteConfig.h"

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

void FirebaseRemoteConfigBase::flushDeviceConfigIfNeeded() {
    if (Preferences::GetString(k_FlushKey, "-1") == FlushDeviceConfig) return;
    Preferences::SetString(k_FlushKey, FlushDeviceConfig);
    for (const auto& [key, value] : ConfigDefaults) Preferences::DeleteKey(key);
    ConfigDefaults.clear();
    SetDefaults();
}

} // namespace Cellblock
