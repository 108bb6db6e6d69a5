/*
 * Init only registers the callback and declares the network ready, with no SDK to wait for.
 * SetRefs has to fill the three unit references before Banner(), Interstitial() or RewardVideo()
 * is called, since those dereference them. Only the banner unit reports anything back: showing and
 * hiding are answered inside the call itself.
 */
#pragma once

#include "services/ads/networks/AdUnits.h"

namespace Cellblock {

// The publishing partner's adapter, with placeholder units: it is ready at once, but never finishes a full-screen ad.

class OstrelBanner final : public BannerUnit {
public:
    const std::string& PlatformPlacementIds() const { return AndroidPlacementId; }

    void Initialize() override {}
    void ShowBanner(std::shared_ptr<BannerEvents> i_BannerEvents) override {
        // The events are stored and the request is marked before reportShown(), so that the report
        // finds both in place.
        m_BannerEventsDummy = std::move(i_BannerEvents);
        m_IsBannerRequested = true;
        reportShown();
    }
    void HideBanner() override { reportDestroyed(); }
    void DestroyBanner() override {}
    void SimulateFailedBannerLoad() override {}
};

class OstrelInterstitial final : public Component, public IInterstitial {
public:
    void Initialize() override {}
    bool IsInterstitialAvailable() const override { return true; }
    // The events are dropped here, so a caller that waits for an open or close event gets none
    // from this unit.
    void ShowInterstitial(std::shared_ptr<InterstitialEvents>, bool) override {}
    void LoadInterstitial() override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedInterstitialLoad() override {}
};

class OstrelRewardVideo final : public Component, public IRewardVideo {
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() const override { return true; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedRewardVideoLoad() override {}
};

class OstrelMediation final : public IMediationNetwork {
public:
    Ref<OstrelBanner> SumbriaBanner;
    Ref<OstrelInterstitial> SumbriaInterstitial;
    Ref<OstrelRewardVideo> SumbriaRewardVideo;

    void Init(Action i_InitializedCallback) override {
        // A null callback is skipped. A real one is subscribed before becomeReady(), so that it is
        // already listening when the network turns ready.
        if (i_InitializedCallback) OnInitializedCallback.Subscribe(std::move(i_InitializedCallback));
        becomeReady();
    }
    void SetRefs() override {
        findUnit(SumbriaBanner);
        findUnit(SumbriaInterstitial);
        findUnit(SumbriaRewardVideo);
    }

    IBanner& Banner() const override { return *SumbriaBanner; }
    IInterstitial& Interstitial() const override { return *SumbriaInterstitial; }
    IRewardVideo& RewardVideo() const override { return *SumbriaRewardVideo; }
};

} // namespace Cellblock
