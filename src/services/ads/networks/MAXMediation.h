#pragma once

#include "sdk/AdMediation.h"
#include "services/ads/networks/MAXUnits.h"

namespace Cellblock {

/// The network in use: it starts the ad-mediation service, and asks for consent where that is required.
class MAXMediation final : public IMediationNetwork {
public:
    Ref<Cellblock::MAXBanner> MAXBanner;
    Ref<Cellblock::MAXInterstitial> MAXInterstitial;
    Ref<Cellblock::MAXRewardVideo> MAXRewardVideo;

    void Init(Action i_InitializedCallback) override;
    void SetRefs() override;
    void ShowMediationDebugger() override;

    IBanner& Banner() const override { return *MAXBanner; }
    IInterstitial& Interstitial() const override { return *MAXInterstitial; }
    IRewardVideo& RewardVideo() const override { return *MAXRewardVideo; }

private:
    void initializedCallback(Sdk::eConsentState i_ConsentState);
};

} // namespace Cellblock
