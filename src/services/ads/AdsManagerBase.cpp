/*
 * Takes ad requests from the game through to the mediation network. On waking it binds the network
 * and waits for the remote settings or a timeout, whichever comes first; `InitMediation` then
 * starts the network once, and its answer sets `IsInit`, on which serving depends. Each request
 * passes the remote switches, rebuilds the bundle of its kind from the global listeners and its
 * own callbacks, and goes to the network with it. The manager listens to the global events itself,
 * and so keeps the counts and cool-downs for every ad, whoever asked for it.
 */
#include "services/ads/AdsManagerBase.h"

#include "framework/config/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediation.h"
#include "services/ads/MainThreadDispatcher.h"
#include "services/ads/networks/MAXMediation.h"
#include "services/ads/widgets/AdsInterstitialPreview.h"
#include "services/remote/RemoteSettingsManager.h"

#include <fmt/format.h>

namespace Cellblock {
namespace {

// Read afresh at each use. When true, videos and interstitials count as loaded whatever the
// network has ready, and the network is told to show a dummy.
bool usesDummyAds() {
    return GameConfig::Instance().AdsMediation.UseDummyAdsOnDevice();
}

void logRefusal(const SceneObject& i_Facade, std::string_view i_Subject) {
    fmt::print(stderr, "{} : ShowRewardVideo() {} is disabled by RemoteSettings\n", i_Facade.Name(), i_Subject);
}

} // namespace

void AdsManagerBase::OnAwakeEvent() {
    AdsAlwaysAvailableInEditor = false;
    SetRefs();
    ListenUntilDestroyed(RemoteSettingsManager::OnFirebaseRemotConfigUpdated,
                         &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    StorageManager::Instance().InterstitialCoolDownCounter = RemoteSettings().InterstitialCoolDown.Value();
    // These join the global bundles before any request can be served, since a request copies only
    // the listeners already present.
    ListenUntilDestroyed(BannerEventsGlobal.ShownEvent, &AdsManagerBase::onBannerShown);
    ListenUntilDestroyed(BannerEventsGlobal.HiddenEvent, &AdsManagerBase::onBannerHidden);
    ListenUntilDestroyed(InterstitialEventsGlobal.ShownEvent, &AdsManagerBase::onInterstitialShown);
    ListenUntilDestroyed(RewardVideoEventsGlobal.CloseEvent, &AdsManagerBase::onRewardVideoClosed);
    // A timer, not a delayed call: the game manager's set-up kills all tweens.
    m_RemoteConfigTimeout = StartTimer(float(RemoteConfigTimeoutSeconds), [this] { RemoteConfigTimeout(); });
}

void AdsManagerBase::SetRefs() {
    SetIMediationRefs();
    // Comes after the binding above, as the network may only just have been found.
    if (IMediationNetwork) IMediationNetwork->SetRefs();
    Object().GetOrAdd<MainThreadDispatcher>();
}

void AdsManagerBase::SetIMediationRefs() {
    // A network that was set by hand is kept; the search also covers inactive children.
    if (!IMediationNetwork) IMediationNetwork = Object().GetInChildren<MAXMediation>(eSearch::IncludeInactive);
}

void AdsManagerBase::OnFirebaseRemotConfigUpdated() {
    // The settings have arrived, so the timeout has nothing left to do. A later update may come
    // here again; `InitMediation` ignores it once the network has been started.
    m_RemoteConfigTimeout.Stop();
    InitMediation();
}

void AdsManagerBase::InitMediation() {
    // The flag is set only after all the checks. If the timeout finds ads switched off in the
    // stored settings, nothing is used up, and an update that switches them on can still start the
    // network.
    if (!IMediationNetwork || !IsAdsMediationRemotelyEnabled() || m_WasInitMediationCalled) return;
    m_WasInitMediationCalled = true;
    // Subscribed before `Init`, so that an interstitial that becomes ready during the start is not
    // missed.
    if (RemoteSettings().InterstitalSessionStartEnabled.Value())
        ListenUntilDestroyed(IMediationNetwork->OnInterstitialAdReadyEvent, &AdsManagerBase::ShowInterstitialOnLaunch);
    IMediationNetwork->Init([self = Ref(*this)] { self->onAdsMediationInitialized(); });
}

void AdsManagerBase::onAdsMediationInitialized() {
    // Set before the event is raised, so that a listener can ask for an ad at once: `isServing`
    // refuses everything until then.
    IsInit = true;
    OnAdsMediationInitialized.Raise();
    StartTimer(BannerDelayStart, [this] { DelayedStart(); });
}

void AdsManagerBase::DelayedStart() {
    if (AutoShowBanner) ShowBanner();
    LoadInterstitial();
}

// Works once: the first ready event removes the listener, even if the setting has been switched
// off since and nothing is shown.
void AdsManagerBase::ShowInterstitialOnLaunch() {
    if (RemoteSettings().InterstitalSessionStartEnabled.Value()) ShowInterstitial();
    StopListening(IMediationNetwork->OnInterstitialAdReadyEvent, &AdsManagerBase::ShowInterstitialOnLaunch);
}

void AdsManagerBase::OnUpdate() {
    if (!IsInit) return;
    m_RVAvailbilityCounterChecker -= Time::Delta();
    if (m_RVAvailbilityCounterChecker > 0) return;
    // Starts again from the full 2 seconds and drops the overshoot, so a check comes every 2
    // seconds plus up to a frame.
    m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    const bool isLoaded = IsRewardVideoLoaded();
    // The new state is stored before listeners hear of it. As the stored state begins as false, a
    // first check that finds no video raises nothing.
    if (isLoaded != std::exchange(m_RVAvailabilityState, isLoaded)) OnRewardVideoAvailabilityChange.Raise(isLoaded);
}

void AdsManagerBase::OnPause() {
    // Does not wait for `IsInit`: the network hears of pauses while it is still starting.
    if (IMediationNetwork) IMediationNetwork->OnApplicationPause(true);
}

void AdsManagerBase::OnResume() {
    if (IMediationNetwork) IMediationNetwork->OnApplicationPause(false);
}

bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const {
    return AdsAlwaysAvailableInEditor || RemoteSettings().IsAdsEnabled.Value();
}

// Looks at the banner switch only. The switch for all ads is separate, which is why the show
// methods also test `isServing`; the same goes for the two below.
bool AdsManagerBase::IsBannerRemotelyEnabled() const {
    return AdsAlwaysAvailableInEditor || RemoteSettings().IsBannerEnabled.Value();
}

bool AdsManagerBase::IsInterstitialRemotelyEnabled() const {
    return AdsAlwaysAvailableInEditor || RemoteSettings().IsInterstitialEnabled.Value();
}

bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const {
    return AdsAlwaysAvailableInEditor || RemoteSettings().IsRewardVideosEnabled.Value();
}

bool AdsManagerBase::IsRewardVideoLoaded() const {
    // `isServing` comes first because the network pointer may be null before the start. Dummy ads
    // make this true even then, so `ShowRewardVideo` still tests `IsInit` for itself.
    return (isServing() && IMediationNetwork->IsRewardVideoAvailable()) || AdsAlwaysAvailableInEditor || usesDummyAds();
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(Action i_CloseWithSuccessCallback,
                                                       Action i_CloseWithFailCallback,
                                                       const std::string& i_PlacementName) {
    // A video that fails to display may or may not be reported closed as well.
    const auto answer = [=, wasAnswered = std::make_shared<bool>()](bool i_IsRewarded) {
        // Both callbacks below hold copies of this lambda, but the copies share one flag. If a
        // failure is followed by a close, the failure sets the flag and runs the callback, and the
        // close finds it set and does nothing.
        if (!std::exchange(*wasAnswered, true))
            InvokeSafe(i_IsRewarded ? i_CloseWithSuccessCallback : i_CloseWithFailCallback);
    };
    const auto closed = [answer](const std::string&, bool i_IsRVSuccess) { answer(i_IsRVSuccess); };
    const auto failed = [answer](const std::string&, const IAdNetworkError&) { answer(false); };
    // No success callback is passed: the flag given at the close decides whether the reward was
    // earned.
    return ShowRewardVideo({}, i_PlacementName, {}, closed, failed);
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardVideoEvents::RewardVideoSuccess i_SuccessCallback,
                                                       const std::string& i_PlacementName,
                                                       RewardVideoEvents::RewardVideoOpen i_OpenCallback,
                                                       RewardVideoEvents::RewardVideoClose i_CloseCallback,
                                                       RewardVideoEvents::RewardVideoFail i_FailCallback) {
    // The refusals go from the broadest cause to the narrowest, so the result names the first
    // obstacle. These first three leave the bundle as it was.
    if (!IsInit) return eRewardVideoCallResult::AdsMediationNotInitialized;
    if (!IsAdsMediationRemotelyEnabled()) {
        logRefusal(Object(), "Ads Mediation");
        return eRewardVideoCallResult::AdsMediationIsDisabledByRemoteSettings;
    }
    if (!IsRewardVideoRemotelyEnabled()) {
        logRefusal(Object(), "RewardVideo");
        return eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings;
    }
    m_RewardVideoCallbacksDummy->ResetCallbacks(RewardVideoEventsGlobal, std::move(i_SuccessCallback),
                                                std::move(i_OpenCallback), std::move(i_CloseCallback),
                                                std::move(i_FailCallback), i_PlacementName);
    if (!IsRewardVideoLoaded()) return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    IMediationNetwork->ShowRewardVideo(m_RewardVideoCallbacksDummy, usesDummyAds());
    // Means that the request was handed over, not that a video is playing; a failure to display
    // arrives later through the fail callback.
    return eRewardVideoCallResult::Success;
}

void AdsManagerBase::onRewardVideoClosed(const std::string&, bool i_IsRVSuccess) {
    // A video closed without its reward leaves everything as it was: the count, the cool-down and
    // the interstitial due at the next level.
    if (!i_IsRVSuccess) return;
    StorageManager& storage = StorageManager::Instance();
    storage.SetTotalVideosWatched(storage.TotalVideosWatched() + 1);
    storage.InterstitialCoolDownCounter = RemoteSettings().RewardVideoCoolDown.Value();
    m_IsRewardVideoShownOnThisLevel = true;
}

bool AdsManagerBase::IsInterstitialLoaded() const {
    return (isServing() && IMediationNetwork->IsInterstitialAvailable()) || AdsAlwaysAvailableInEditor ||
           usesDummyAds();
}

void AdsManagerBase::LoadInterstitial() {
    if (isServing() && IsInterstitialRemotelyEnabled()) IMediationNetwork->LoadInterstitial();
}

void AdsManagerBase::ShowInterstitial(InterstitialEvents::InterstitialShown i_ShownCallback,
                                      const std::string& i_PlacementId,
                                      InterstitialEvents::InterstitialOpen i_OpenCallback,
                                      InterstitialEvents::InterstitialClose i_CloseCallback,
                                      InterstitialEvents::InterstitialShownFail i_ShownFailCallback) {
    // A refusal is silent: none of the callbacks runs, so a caller must not wait for one.
    if (!isServing() || !IsInterstitialRemotelyEnabled()) return;
    m_InterstitialEventsDummy->ResetCallbacks(InterstitialEventsGlobal, std::move(i_ShownCallback),
                                              std::move(i_OpenCallback), std::move(i_CloseCallback),
                                              std::move(i_ShownFailCallback), i_PlacementId);
    // A dummy needs neither loading nor the preview, so it goes straight to the network.
    if (usesDummyAds()) return IMediationNetwork->ShowInterstitial(m_InterstitialEventsDummy, true);
    if (!IsInterstitialLoaded()) return LoadInterstitial();

    // The closure holds the network and the bundle itself, so it can run after this method has
    // returned. The bundle is shared, not copied: if another request resets it first, the newer
    // callbacks are the ones told.
    const auto show = [network = IMediationNetwork, events = m_InterstitialEventsDummy] {
        network->ShowInterstitial(events, false);
    };
    if (ShowInterstitialPreview && AdsInterstitialPreview)
        AdsInterstitialPreview->Show(show);
    else
        show();
}

// Runs for every interstitial reported as shown, including the one at launch, since each request's
// bundle contains the global listeners.
void AdsManagerBase::onInterstitialShown() {
    StorageManager& storage = StorageManager::Instance();
    storage.SetTotalInterstitialsWatched(storage.TotalInterstitialsWatched() + 1);
    storage.InterstitialCoolDownCounter = RemoteSettings().InterstitialCoolDown.Value();
}

void AdsManagerBase::ShowBanner(BannerEvents::BannerShown i_ShownCallback, const std::string& i_PlacementId,
                                BannerEvents::BannerHidden i_HiddenCallback,
                                BannerEvents::BannerFailed i_FailedCallback,
                                BannerEvents::BannerDestroyed i_DestroyedCallback) {
    if (!isServing() || !IsBannerRemotelyEnabled()) return;
    m_BannerEventsDummy->ResetCallbacks(BannerEventsGlobal, std::move(i_ShownCallback), std::move(i_HiddenCallback),
                                        std::move(i_FailedCallback), std::move(i_DestroyedCallback), i_PlacementId);
    IMediationNetwork->ShowBanner(m_BannerEventsDummy);
}

void AdsManagerBase::HideBanner() {
    // Asks only for a started network, not for the remote switches, so a banner already on screen
    // can still be taken down after ads have been switched off.
    if (IsInit) IMediationNetwork->HideBanner();
}

void AdsManagerBase::DestroyBanner() {
    if (IsInit) IMediationNetwork->DestroyBanner();
}

void AdsManagerBase::LevelLoaded() {
    StorageManager& storage = StorageManager::Instance();
    // The exchange must come first: it clears the flag even on a first attempt. In the other order
    // the flag would survive that level and suppress the interstitial of a later one.
    if (std::exchange(m_IsRewardVideoShownOnThisLevel, false) || storage.IsFirstAttempt()) return;
    if (!m_IsLevelCompleted) return TryShowInterstitial(false);

    // The game has moved on already, and the pacing goes by the level just completed.
    storage.SetCurrentLevel(storage.CurrentLevel() - 1);
    // With level 8 just loaded, the handler sees 7 here, and the next line puts 8 back. Nothing
    // may return between the two changes, or the player would stay a level behind.
    TryShowInterstitial(true);
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
}

void AdsManagerBase::TryShowInterstitial(bool i_IsLevelCompleted) {
    using enum InterstitialHandler::InterstitialType;
    // Inside this method the `using enum` hides the member functions `LevelCompleted` and
    // `LevelFailed`, so these names are the enumerators.
    const auto byOutcome = i_IsLevelCompleted ? LevelCompleted : LevelFailed;
    // Time-based pacing, when set remotely, takes precedence over the outcome of the level.
    InterstitialHandler.TryShowInterstitial(RemoteSettings().IsInterstitialTimeBased() ? TimeBased : byOutcome);
}

void AdsManagerBase::ShowMediationDebugPanel() {
    // Needs a bound network but not a started one, so the panel can be asked for even when the
    // start has not finished.
    if (IMediationNetwork) IMediationNetwork->ShowMediationDebugger();
}

void AdsManagerBase::ShowInterstitialTimedBased_Debug() {
    // Goes straight to the handler with a fixed type, past the remote choice of pacing and the
    // exemptions in `LevelLoaded`.
    InterstitialHandler.TryShowInterstitial(InterstitialHandler::InterstitialType::TimeBased);
}

void AdsManagerBase::ShowInterstitialNormal_Debug() {
    InterstitialHandler.TryShowInterstitial(InterstitialHandler::InterstitialType::LevelCompleted);
}

} // namespace Cellblock
