/*
 * Fills the mediation interfaces with units whose show, hide and load calls do nothing and which
 * never have a full-screen ad available. Their Simulate operations make sure of a bundle first,
 * and the reports they make take the same path through the shared base units as those of a working
 * network. The mediation class only finds the three units and hands them out.
 */
#pragma once

#include "services/ads/networks/AdUnits.h"

namespace Cellblock {

// An adapter whose network is not built in: it never becomes ready, and reports only what is simulated.

/// Stands in for the network's error record.
struct IronSourceError {
    int Code = 0;
    std::string Description;

    std::string getErrorCode() const { return getCode(); }
    std::string getCode() const { return "100"; }
    std::string getDescription() const { return "Dummy Description"; }
    // The code is passed as text, so the string constructor of IAdNetworkError parses "100" into
    // 100. The getters give fixed answers whatever the fields hold, so ToString of the result
    // reads "100 : Dummy Description".
    IAdNetworkError ToAdNetworkError() const { return {getCode(), getDescription()}; }
};

/// Stands in for the network's reward record.
struct IronSourcePlacement {
    std::string getPlacementName() const { return "Dummy Placement"; }
    std::string getRewardName() const { return "Dummy Reward Name"; }
};

class IronSourceBanner final : public BannerUnit {
public:
    void Initialize() override {}
    void ShowBanner(std::shared_ptr<BannerEvents>) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void SimulateFailedBannerLoad() override {
        prepareSimulation();
        reportFailed(IronSourceError{100, "Simulated Banner Error"}.ToAdNetworkError());
    }
};

class IronSourceInterstitial final : public InterstitialUnit {
public:
    void Initialize() override {}
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents>, bool) override {}
    void LoadInterstitial() override {}
    void SimulateShownSuccessAndClose() override {
        prepareSimulation();
        reportDisplayed();
        reportHidden();
    }
    void SimulateFailedInterstitialLoad() override { prepareSimulation(); }
};

class IronSourceRewardVideo final : public RewardVideoUnit {
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() const override { return false; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {
        prepareSimulation();
        // Queued ahead of the close, so the flag is already set when the close runs and OnClosed
        // receives true.
        reportReward();
        reportHidden();
    }
    void SimulateFailedRewardVideoLoad() override {
        prepareSimulation();
        reportFailedToDisplay(IronSourceError{100, "Simulated RewardVideo Error"}.ToAdNetworkError());
        // The close follows the failure; with no reward reported since the last close, OnClosed
        // receives false.
        reportHidden();
    }
};

class IronSourceMediation final : public IMediationNetwork {
public:
    // Each field bears the name of its type, so the type is written with its namespace: inside the
    // class the bare name means the field.
    Ref<Cellblock::IronSourceBanner> IronSourceBanner;
    Ref<Cellblock::IronSourceInterstitial> IronSourceInterstitial;
    Ref<Cellblock::IronSourceRewardVideo> IronSourceRewardVideo;

    // Drops the callback and does not call becomeReady, so IsInit stays false and the units are
    // not initialised from here.
    void Init(Action) override {}
    void SetRefs() override {
        findUnit(IronSourceBanner);
        findUnit(IronSourceInterstitial);
        findUnit(IronSourceRewardVideo);
    }

    // The three accessors dereference without a check, so each unit must be assigned or found by
    // SetRefs before it is asked for.
    IBanner& Banner() const override { return *IronSourceBanner; }
    IInterstitial& Interstitial() const override { return *IronSourceInterstitial; }
    IRewardVideo& RewardVideo() const override { return *IronSourceRewardVideo; }
};

} // namespace Cellblock
