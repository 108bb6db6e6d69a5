/*
 * Opens a debug panel after a run of quick taps and forwards its buttons to the ads service. Show,
 * hide and load requests go through AdsManager, while the failure tests go straight to the units
 * of its current mediation network. Both opening and closing the panel put the tap counter back to
 * its default.
 */
#include "services/ads/widgets/AdsDebugButtons.h"

#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediation.h"
#include "services/ads/IMediationNetwork.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {
namespace {

AdsManager& ads() {
    return AdsManager::Instance();
}

} // namespace

void AdsDebugButtons::OnCreate() {
    // Keeps the authored pattern before showDummySwitch() writes over the label, since the {0} is
    // gone from the text afterwards.
    if (ForceDummyAds) m_ForceDummyAdsFormat = ForceDummyAds->Text();
    Object().SetActive(false);
}

void AdsDebugButtons::OnEnable() {
    if (ForceDummyAds) showDummySwitch(*ForceDummyAds);
}

void AdsDebugButtons::TryOpenTestSuiteClicked() {
    if (!RemoteSettings().IsTestSuiteEnabled.Value()) return;
    const float lastTap = std::exchange(m_TimeFromLastClick, Time::RealNow());
    // A first or late tap counts as tap one of a new run. With a default of 6 it leaves 5, the
    // next four quick taps leave 4, 3, 2 and 1, and the sixth reaches 0 and opens the panel. The
    // gap is measured from the previous tap, not from the start of the run.
    if (lastTap < 0 || Time::RealNow() - lastTap > AllowedLastClickDeltaTime) {
        ClickCounter = ClickCounterDefault - 1;
    } else if (--ClickCounter <= 0) {
        Object().SetActive(true);
        ClickCounter = ClickCounterDefault;
        AnalyticsManager::Instance().LogEvent("TestSuite", "ShowingAdsDebugButtons", "None");
    }
}

void AdsDebugButtons::Close() {
    Object().SetActive(false);
    ClickCounter = ClickCounterDefault;
}

void AdsDebugButtons::ToggleForceDummyAds(Label& i_Label) {
    GameConfig::Instance().AdsMediation.ToggleForceUseDummyAdsOnDevice();
    showDummySwitch(i_Label);
}

void AdsDebugButtons::showDummySwitch(Label& i_Label) const {
    i_Label.SetText(
        Format(m_ForceDummyAdsFormat, GameConfig::Instance().AdsMediation.UseDummyAdsOnDevice() ? "True" : "False"));
}

void AdsDebugButtons::ShowMediationDebugPanel() {
    ads().ShowMediationDebugPanel();
}

void AdsDebugButtons::TestShowBanner() {
    ads().ShowBanner();
}

void AdsDebugButtons::TestFailBanner() {
    ads().IMediationNetwork->Banner().SimulateFailedBannerLoad();
}

void AdsDebugButtons::TestHideBanner() {
    ads().HideBanner();
}

void AdsDebugButtons::TestDestroyBanner() {
    ads().DestroyBanner();
}

void AdsDebugButtons::TestLoadInterstitial() {
    ads().LoadInterstitial();
}

void AdsDebugButtons::TestShowInterstitial() {
    ads().ShowInterstitial();
}

void AdsDebugButtons::TestFailInterstitial() {
    ads().IMediationNetwork->Interstitial().SimulateFailedInterstitialLoad();
}

void AdsDebugButtons::TestShowRewardVideo() {
    ads().ShowRewardVideo({}, {}, "TestPlacement");
}

void AdsDebugButtons::TestFailShowRewardVideo() {
    ads().IMediationNetwork->RewardVideo().SimulateFailedRewardVideoLoad();
}

} // namespace Cellblock
