#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"
#include "services/ads/AdEvents.h"
#include "services/ads/InterstitialHandler.h"

namespace Cellblock {

class AdsInterstitialPreview;
class AdsManager;
class IMediationNetwork;

enum class eRewardVideoCallResult {
    Success,
    AdsMediationNotInitialized,
    AdsMediationIsDisabledByRemoteSettings,
    RewardVideoIsDisabledByRemoteSettings,
    RewardVideoIsNotAvailable,
};

/// The one way to ask for ads. It starts the mediation network, gates each kind of ad on the remote settings, and
/// decides by itself when to show interstitials and the banner. Any callback may be null.
class AdsManagerBase : public Singleton<AdsManager> {
public:
    // Listeners here hear of every ad that is requested after they subscribe.
    static inline Global<BannerEvents> BannerEventsGlobal;
    static inline Global<InterstitialEvents> InterstitialEventsGlobal;
    static inline Global<RewardVideoEvents> RewardVideoEventsGlobal;

    static inline Global<Event<>> OnAdsMediationInitialized;
    static inline Global<Event<>> OnBannerShown;
    static inline Global<Event<>> OnBannerHidden;
    /// Polled, so it can lag behind `IsRewardVideoLoaded`.
    static inline Global<Event<bool>> OnRewardVideoAvailabilityChange;

    /// Every ad ready in an authoring editor; the game runs in none, so set-up clears it.
    bool AdsAlwaysAvailableInEditor = false;
    bool AutoShowBanner = true;
    float BannerDelayStart = 1; ///< seconds from the network's start to the banner and the first interstitial load
    int RemoteConfigTimeoutSeconds = 0; ///< the wait for remote settings before the network starts
    // Authored, and read by nothing.
    bool GDPRConsent = true;
    bool ShowDummyBgPanelEditor = true;
    bool ShowDummyBgPanel = false;
    bool ShowInterstitialPreview = true;
    Ref<Cellblock::AdsInterstitialPreview> AdsInterstitialPreview;
    Ref<Cellblock::IMediationNetwork> IMediationNetwork; ///< found below this object when empty
    bool IsInit = false; ///< the network is ready
    Cellblock::InterstitialHandler InterstitialHandler;

    bool IsAdsMediationRemotelyEnabled() const;
    bool IsBannerRemotelyEnabled() const;
    bool IsInterstitialRemotelyEnabled() const;
    bool IsRewardVideoRemotelyEnabled() const;

    bool IsRewardVideoLoaded() const;
    /// After `Success` exactly one of the callbacks runs, on a later frame; after a refusal neither does.
    eRewardVideoCallResult ShowRewardVideo(Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                                           const std::string& i_PlacementName);
    eRewardVideoCallResult ShowRewardVideo(RewardVideoEvents::RewardVideoSuccess i_SuccessCallback,
                                           const std::string& i_PlacementName,
                                           RewardVideoEvents::RewardVideoOpen i_OpenCallback,
                                           RewardVideoEvents::RewardVideoClose i_CloseCallback,
                                           RewardVideoEvents::RewardVideoFail i_FailCallback);

    bool IsInterstitialLoaded() const;
    void LoadInterstitial();
    /// With none ready, it only starts a load.
    void ShowInterstitial(InterstitialEvents::InterstitialShown i_ShownCallback = {},
                          const std::string& i_PlacementId = RewardVideoPlacementIDs::None,
                          InterstitialEvents::InterstitialOpen i_OpenCallback = {},
                          InterstitialEvents::InterstitialClose i_CloseCallback = {},
                          InterstitialEvents::InterstitialShownFail i_ShownFailCallback = {});

    void ShowBanner(BannerEvents::BannerShown i_ShownCallback = {},
                    const std::string& i_PlacementId = RewardVideoPlacementIDs::None,
                    BannerEvents::BannerHidden i_HiddenCallback = {}, BannerEvents::BannerFailed i_FailedCallback = {},
                    BannerEvents::BannerDestroyed i_DestroyedCallback = {});
    void HideBanner();
    void DestroyBanner();

    // The level flow's hooks.
    virtual void LevelLoaded();
    virtual void LevelCompleted() { m_IsLevelCompleted = true; }
    virtual void LevelFailed() { m_IsLevelCompleted = false; }

    // For developers.
    void ShowMediationDebugPanel();
    void SetShortcutKeyPress() { m_WasDebugKeyPressed = true; }
    void ShowInterstitialTimedBased_Debug();
    void ShowInterstitialNormal_Debug();
    void ShowRewardVideo_Debug() { ShowRewardVideo({}, {}, "Debug"); }
    void InvokeInterstitialShown() { ShowInterstitial(); }
    void InvokeBannerShown() { ShowBanner(); }
    void InvokeBannerHidden() { HideBanner(); }
    void InvokeDestroyBanner() { DestroyBanner(); }

    int ExecutionOrder() const override { return eExecutionOrder::AdsManager; }

protected:
    void OnAwakeEvent() override;
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;

    virtual void TryShowInterstitial(bool i_IsLevelCompleted);
    virtual void ShowInterstitialOnLaunch();

private:
    static constexpr float k_RVAvailbilityCounterCheckerTimer = 2; ///< seconds

    void SetRefs();
    /// Binds the first mediation network below, if none is set.
    void SetIMediationRefs();
    void OnFirebaseRemotConfigUpdated();
    /// The remote settings took too long: the network starts on what is stored.
    void RemoteConfigTimeout() { InitMediation(); }
    void onBannerShown() { OnBannerShown.Raise(); }
    void onBannerHidden() { OnBannerHidden.Raise(); }
    void InitMediation();
    void DelayedStart();
    void onAdsMediationInitialized();
    void onInterstitialShown();
    void onRewardVideoClosed(const std::string& i_PlacementName, bool i_IsRVSuccess);
    bool isServing() const { return IsInit && IsAdsMediationRemotelyEnabled(); }

    // The bundles of the latest request of each kind.
    std::shared_ptr<BannerEvents> m_BannerEventsDummy = std::make_shared<BannerEvents>();
    std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy = std::make_shared<InterstitialEvents>();
    std::shared_ptr<RewardVideoEvents> m_RewardVideoCallbacksDummy = std::make_shared<RewardVideoEvents>();

    RoutineHandle m_RemoteConfigTimeout;
    float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    bool m_RVAvailabilityState = false;
    bool m_WasInitMediationCalled = false;
    bool m_IsLevelCompleted = false;
    bool m_IsRewardVideoShownOnThisLevel = false;
    bool m_WasDebugKeyPressed = false;
};

} // namespace Cellblock
