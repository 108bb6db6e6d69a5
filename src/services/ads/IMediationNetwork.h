#pragma once

#include "services/ads/AdEvents.h"

namespace Cellblock {

// A unit keeps the last bundle it was given, and reports into it. The `Simulate` operations drive a unit's reports as
// if its network had made them; a dummy ad skips the network and waits for one of them.

class IBanner {
public:
    virtual ~IBanner() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner(std::shared_ptr<BannerEvents> i_BannerEvents) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SimulateFailedBannerLoad() = 0;
    virtual void OnApplicationPause(bool /*i_IsPaused*/) {}
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_InterstitialEvents, bool i_IsDummyAd) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedInterstitialLoad() = 0;
};

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    virtual void Initialize() = 0;
    virtual bool IsRewardVideoAvailable() const = 0;
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedRewardVideoLoad() = 0;
};

/// The seam between the ads facade and a mediation network: it starts the network, and passes requests on to its units.
class IMediationNetwork : public Component {
public:
    bool IsInit = false; ///< the network has finished starting
    Event<> OnInterstitialAdReadyEvent;
    Event<> OnInitializedCallback;

    /// Starts the network, and calls back once it is ready.
    virtual void Init(Action i_InitializedCallback) = 0;
    /// Fills the empty unit references from the descendants, active or not.
    virtual void SetRefs() = 0;
    virtual void ShowMediationDebugger() {}
    virtual void OnApplicationPause(bool /*i_IsPaused*/) {}

    virtual IBanner& Banner() const = 0;
    virtual IInterstitial& Interstitial() const = 0;
    virtual IRewardVideo& RewardVideo() const = 0;

    bool IsInterstitialAvailable() const { return Interstitial().IsInterstitialAvailable(); }
    bool IsRewardVideoAvailable() const { return RewardVideo().IsRewardVideoAvailable(); }
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) { Banner().ShowBanner(std::move(i_Events)); }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_IsDummyAd) {
        Interstitial().ShowInterstitial(std::move(i_Events), i_IsDummyAd);
    }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_IsDummyAd) {
        RewardVideo().ShowRewardVideo(std::move(i_Events), i_IsDummyAd);
    }
    void HideBanner() { Banner().HideBanner(); }
    void DestroyBanner() { Banner().DestroyBanner(); }
    void LoadInterstitial() { Interstitial().LoadInterstitial(); }

protected:
    void OnCreate() override { SetRefs(); }

    template <class Unit>
    void findUnit(Ref<Unit>& io_Unit) const {
        if (!io_Unit) io_Unit = Object().GetInChildren<Unit>(eSearch::IncludeInactive);
    }
    /// Initialises the three units, and reports the network ready.
    void becomeReady() {
        Banner().Initialize();
        Interstitial().Initialize();
        RewardVideo().Initialize();
        IsInit = true;
        OnInitializedCallback.Raise();
    }
};

} // namespace Cellblock
