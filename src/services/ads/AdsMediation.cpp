/*
 * Passes the remote-backed getters and setters straight to fields of RemoteSettings(), so this
 * class keeps no copy of them and a change made elsewhere in those settings shows up on the next
 * read. Only the dummy-ads switch lives in the object itself: it is combined with the build type
 * when read, and announced by an event when written.
 */
#include "services/ads/AdsMediation.h"

#include "engine/core/Application.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {

bool AdsMediation::UseDummyAdsOnDevice() const {
    // The build check is made on each read, so a switch left at true still answers false outside a
    // development build.
    return m_UseDummyAdsOnDevice && Application::IsDevelopmentBuild();
}

void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value) {
    // Stored before the event is raised, so a listener that reads the switch sees the new value.
    // The event carries the raw switch rather than the answer of UseDummyAdsOnDevice, and is
    // raised even when the value did not change.
    m_UseDummyAdsOnDevice = i_Value;
    OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Raise(i_Value);
}

bool AdsMediation::IsAdsEnabled() const {
    return RemoteSettings().IsAdsEnabled.Value();
}

void AdsMediation::SetIsAdsEnabled(bool i_Value) {
    RemoteSettings().IsAdsEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsBannerEnabled() const {
    return RemoteSettings().IsBannerEnabled.Value();
}

void AdsMediation::SetIsBannerEnabled(bool i_Value) {
    RemoteSettings().IsBannerEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsInterstitialEnabled() const {
    return RemoteSettings().IsInterstitialEnabled.Value();
}

void AdsMediation::SetIsInterstitialEnabled(bool i_Value) {
    RemoteSettings().IsInterstitialEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsRewardVideosEnabled() const {
    return RemoteSettings().IsRewardVideosEnabled.Value();
}

void AdsMediation::SetIsRewardVideosEnabled(bool i_Value) {
    RemoteSettings().IsRewardVideosEnabled.SetToDefaultValue(i_Value, true);
}

int AdsMediation::InterstitialMinLevel() const {
    return RemoteSettings().InterstitialMinLevel.Value();
}

void AdsMediation::SetInterstitialMinLevel(int i_Value) {
    RemoteSettings().InterstitialMinLevel.SetToDefaultValue(i_Value, true);
}

int AdsMediation::RewardVideoCoolDown() const {
    return RemoteSettings().RewardVideoCoolDown.Value();
}

void AdsMediation::SetRewardVideoCoolDown(int i_Value) {
    RemoteSettings().RewardVideoCoolDown.SetToDefaultValue(i_Value, true);
}

int AdsMediation::InterstitialCoolDown() const {
    return RemoteSettings().InterstitialCoolDown.Value();
}

void AdsMediation::SetInterstitialCoolDown(int i_Value) {
    RemoteSettings().InterstitialCoolDown.SetToDefaultValue(i_Value, true);
}

} // namespace Cellblock
