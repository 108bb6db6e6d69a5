#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The configuration's ads section: the dummy-ads switch, and a view of the remote settings that steer ads.
/// Setting one of those makes the value both its default and its stored value.
class AdsMediation final {
public:
    /// The switch's new value.
    static inline Global<Event<bool>> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

    std::string dummyText;
    bool m_UseDummyAdsOnDevice = false;

    /// Never outside a development build.
    bool UseDummyAdsOnDevice() const;
    void ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }
    void SetForceUseDummyAdsOnDevice(bool i_Value);

    bool IsAdsEnabled() const;
    void SetIsAdsEnabled(bool i_Value);
    bool IsBannerEnabled() const;
    void SetIsBannerEnabled(bool i_Value);
    bool IsInterstitialEnabled() const;
    void SetIsInterstitialEnabled(bool i_Value);
    bool IsRewardVideosEnabled() const;
    void SetIsRewardVideosEnabled(bool i_Value);
    int InterstitialMinLevel() const;
    void SetInterstitialMinLevel(int i_Value);
    int RewardVideoCoolDown() const;
    void SetRewardVideoCoolDown(int i_Value);
    int InterstitialCoolDown() const;
    void SetInterstitialCoolDown(int i_Value);
};

} // namespace Cellblock
