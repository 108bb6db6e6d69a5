#pragma once

#include "services/ads/networks/AdUnits.h"

namespace Cellblock {

// The units of `MAXMediation`, one for each ad format. A failed load is tried again after 2, 4, 8, 16, 16... seconds.

class MAXBanner final : public BannerUnit {
public:
    void Initialize() override;
    /// Reports it shown at once, before the service has confirmed anything.
    void ShowBanner(std::shared_ptr<BannerEvents> i_BannerEvents) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SimulateFailedBannerLoad() override;

private:
    void loadFailedCallback(const std::string& i_Unit, int i_Code);
};

class MAXInterstitial final : public InterstitialUnit {
public:
    void Initialize() override;
    bool IsInterstitialAvailable() const override;
    /// With none ready it starts a load, and reports nothing.
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_InterstitialEvents, bool i_IsDummyAd) override;
    void LoadInterstitial() override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedInterstitialLoad() override;

private:
    void loadFailedCallback();
    void displayFailedCallback(const std::string& i_Unit, int i_Code);
    void hiddenCallback();

    int m_RetryAttempt = 0; ///< failed loads in a row
    double m_RetryDelay = 0; ///< seconds before the pending retry
};

class MAXRewardVideo final : public RewardVideoUnit {
public:
    /// Also loads the first video.
    void Initialize() override;
    bool IsRewardVideoAvailable() const override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) override;
    void LoadRewardVideo();
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedRewardVideoLoad() override;

private:
    void loadFailedCallback();
    void displayFailedCallback(const std::string& i_Unit, int i_Code);
    void hiddenCallback();

    int m_RetryAttempt = 0; ///< failed loads in a row
    double m_RetryDelay = 0; ///< seconds before the pending retry
};

} // namespace Cellblock
