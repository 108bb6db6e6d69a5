/*
 * Connects the three ad units to the ad service: show and load calls go out with the unit id from
 * the settings, and the service's reports come back through callbacks added in Initialize. Both
 * full-screen units keep an ad in stock by asking for the next one after a close or a failed
 * display, and by retrying a failed load after a growing delay. The Simulate operations call the
 * same callbacks as the service, so a simulated ad also triggers the loads and retries of a real
 * one.
 */
#include "services/ads/networks/MAXUnits.h"

#include "sdk/Platform.h"
#include "sdk/Services.h"
#include "services/settings/GameSettings.h"

namespace Cellblock {
namespace {

using Sdk::eAdFormat;

constexpr int k_SimulatedErrorCode = 100;

// A platform other than Android gets the iOS id, and a format other than banner or interstitial
// gets the reward video id. The reference points into the settings object.
const std::string& unitOf(eAdFormat i_Format) {
    const AdsMediationEditor& ids = GameSettings::Instance().AdsMediation;
    const bool isAndroid = Sdk::k_Platform == Sdk::ePlatform::Android;
    switch (i_Format) {
    case eAdFormat::Banner: return isAndroid ? ids.MAXBannerAdUnitIdAndroid : ids.MAXBannerAdUnitIdIOS;
    case eAdFormat::Interstitial:
        return isAndroid ? ids.MAXInterstitialAdUnitIdAndroid : ids.MAXInterstitialAdUnitIdIOS;
    default: return isAndroid ? ids.MAXRewardVideoAdUnitIdAndroid : ids.MAXRewardVideoAdUnitIdIOS;
    }
}

// Returns a reference to one of its arguments, so both must outlive the use of the result. With
// the fallback "banner_android", "None" gives "banner_android" and "Shop" stays "Shop".
const std::string& placementOr(const std::string& i_Placement, const std::string& i_Fallback) {
    return i_Placement == RewardVideoPlacementIDs::None ? i_Fallback : i_Placement;
}

/// Seconds.
float retryDelay(int i_Attempt) {
    // Doubles with each failure up to a ceiling: attempts 1, 2, 3 and 4 wait 2, 4, 8 and 16
    // seconds, and later ones stay at 16. The cap also keeps the shift within the range of int.
    return float(1 << std::min(4, i_Attempt));
}

} // namespace

void MAXBanner::Initialize() {
    ListenUntilDestroyed(Sdk::Ads().Reports(eAdFormat::Banner).OnLoadFailed, &MAXBanner::loadFailedCallback);
}

void MAXBanner::ShowBanner(std::shared_ptr<BannerEvents> i_BannerEvents) {
    m_BannerEventsDummy = std::move(i_BannerEvents);
    Sdk::AdMediation& service = Sdk::Ads();
    const std::string& unit = unitOf(eAdFormat::Banner);
    // Only the first show since the start or since DestroyBanner creates the banner and sets its
    // background and placement; later shows reuse it.
    if (!std::exchange(m_IsBannerRequested, true)) {
        service.DestroyBanner(unit);
        service.CreateBanner(unit, Sdk::eBannerPosition::BottomCenter);
        service.SetBannerBackground(unit, Color::Hex(0xffffff));
        service.SetBannerPlacement(unit, placementOr(m_BannerEventsDummy->PlacementId, AndroidPlacementId));
    }
    service.ShowBanner(unit);
    reportShown();
}

void MAXBanner::HideBanner() {
    // The request flag stays set, so the next show brings back the same banner instead of creating
    // one.
    Sdk::Ads().HideBanner(unitOf(eAdFormat::Banner));
    reportHidden();
}

void MAXBanner::DestroyBanner() {
    Sdk::Ads().DestroyBanner(unitOf(eAdFormat::Banner));
    // Without this reset the next show would skip CreateBanner and ask for a banner that is gone.
    m_IsBannerRequested = false;
    reportDestroyed();
}

void MAXBanner::SimulateFailedBannerLoad() {
    prepareSimulation();
    loadFailedCallback(unitOf(eAdFormat::Banner), k_SimulatedErrorCode);
}

void MAXBanner::loadFailedCallback(const std::string& i_Unit, int i_Code) {
    // The ad unit id serves as the error's description.
    reportFailed({i_Code, i_Unit});
}

// Requests no ad itself: the first load comes from a LoadInterstitial call, or from a show call
// that finds none ready.
void MAXInterstitial::Initialize() {
    Sdk::AdReports& reports = Sdk::Ads().Reports(eAdFormat::Interstitial);
    ListenUntilDestroyed(reports.OnLoaded, [this] { m_RetryAttempt = 0; });
    ListenUntilDestroyed(reports.OnLoadFailed, &MAXInterstitial::loadFailedCallback);
    ListenUntilDestroyed(reports.OnDisplayFailed, &MAXInterstitial::displayFailedCallback);
    ListenUntilDestroyed(reports.OnDisplayed, &MAXInterstitial::reportDisplayed);
    ListenUntilDestroyed(reports.OnHidden, &MAXInterstitial::hiddenCallback);
}

bool MAXInterstitial::IsInterstitialAvailable() const {
    return Sdk::Ads().IsReady(eAdFormat::Interstitial, unitOf(eAdFormat::Interstitial));
}

void MAXInterstitial::LoadInterstitial() {
    Sdk::Ads().Load(eAdFormat::Interstitial, unitOf(eAdFormat::Interstitial));
}

void MAXInterstitial::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_InterstitialEvents, bool i_IsDummyAd) {
    m_InterstitialEventsDummy = std::move(i_InterstitialEvents);
    if (!i_IsDummyAd) {
        // With no ad ready the call turns into a load request, and OnOpened is not raised. A dummy
        // ad skips this test and goes straight to OnOpened.
        if (!IsInterstitialAvailable()) return LoadInterstitial();
        Sdk::Ads().Show(eAdFormat::Interstitial, unitOf(eAdFormat::Interstitial),
                        placementOr(m_InterstitialEventsDummy->PlacementId, AndroidPlacementId));
    }
    m_InterstitialEventsDummy->OnOpened();
}

void MAXInterstitial::SimulateShownSuccessAndClose() {
    prepareSimulation();
    // A dummy show has raised only OnOpened, so the displayed report is made here, ahead of the
    // close.
    reportDisplayed();
    hiddenCallback();
}

void MAXInterstitial::SimulateFailedInterstitialLoad() {
    prepareSimulation();
    loadFailedCallback();
}

void MAXInterstitial::loadFailedCallback() {
    // The attempt is counted before the delay is worked out, so the first failure waits 2 seconds
    // and not 1. A successful load sets the count back to 0.
    m_RetryDelay = retryDelay(++m_RetryAttempt);
    StartTimer(static_cast<float>(m_RetryDelay), [this] { LoadInterstitial(); });
}

void MAXInterstitial::displayFailedCallback(const std::string& i_Unit, int i_Code) {
    m_InterstitialEventsDummy->OnShownFailed({i_Code, i_Unit});
    LoadInterstitial();
}

void MAXInterstitial::hiddenCallback() {
    LoadInterstitial();
    reportHidden();
}

void MAXRewardVideo::Initialize() {
    Sdk::AdReports& reports = Sdk::Ads().Reports(eAdFormat::Rewarded);
    ListenUntilDestroyed(reports.OnLoaded, [this] { m_RetryAttempt = 0; });
    ListenUntilDestroyed(reports.OnLoadFailed, &MAXRewardVideo::loadFailedCallback);
    ListenUntilDestroyed(reports.OnDisplayFailed, &MAXRewardVideo::displayFailedCallback);
    ListenUntilDestroyed(reports.OnDisplayed, &MAXRewardVideo::reportDisplayed);
    ListenUntilDestroyed(reports.OnRewarded, &MAXRewardVideo::reportReward);
    ListenUntilDestroyed(reports.OnHidden, &MAXRewardVideo::hiddenCallback);
    // Comes after the listeners, so that the outcome of this first load is heard.
    LoadRewardVideo();
}

bool MAXRewardVideo::IsRewardVideoAvailable() const {
    return Sdk::Ads().IsReady(eAdFormat::Rewarded, unitOf(eAdFormat::Rewarded));
}

void MAXRewardVideo::LoadRewardVideo() {
    Sdk::Ads().Load(eAdFormat::Rewarded, unitOf(eAdFormat::Rewarded));
}

void MAXRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) {
    m_RewardVideoEventsDummy = std::move(i_RewardVideoEvents);
    // A dummy ad is reported as displayed at once and then waits for a Simulate call. With no real
    // ad ready, nothing is shown and no event is raised.
    if (i_IsDummyAd)
        reportDisplayed();
    else if (IsRewardVideoAvailable())
        Sdk::Ads().Show(eAdFormat::Rewarded, unitOf(eAdFormat::Rewarded), m_RewardVideoEventsDummy->PlacementId);
}

void MAXRewardVideo::SimulateShownSuccessAndClose() {
    prepareSimulation();
    // The reward is queued before the close, so OnClosed receives true.
    reportReward();
    hiddenCallback();
}

void MAXRewardVideo::SimulateFailedRewardVideoLoad() {
    prepareSimulation();
    // Takes the display-failure path because loadFailedCallback only schedules a retry and tells
    // the listeners nothing.
    displayFailedCallback(unitOf(eAdFormat::Rewarded), k_SimulatedErrorCode);
    hiddenCallback();
}

void MAXRewardVideo::loadFailedCallback() {
    m_RetryDelay = retryDelay(++m_RetryAttempt);
    StartTimer(static_cast<float>(m_RetryDelay), [this] { LoadRewardVideo(); });
}

void MAXRewardVideo::displayFailedCallback(const std::string& i_Unit, int i_Code) {
    reportFailedToDisplay({i_Code, i_Unit});
    LoadRewardVideo();
}

void MAXRewardVideo::hiddenCallback() {
    reportHidden();
    LoadRewardVideo();
}

} // namespace Cellblock
