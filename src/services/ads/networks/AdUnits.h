#pragma once

#include "services/ads/IMediationNetwork.h"

namespace Cellblock {

// What the units of all networks share: the bundle of the last show call, and how a network's reports reach it.
// Reports that touch the game go through the dispatcher, and sound is muted while a full-screen ad plays.

class BannerUnit : public Component, public IBanner {
public:
    std::string AndroidPlacementId = "banner_android"; ///< stands in for "None" on every platform
    std::string IOSPlacementId = "banner_ios";

protected:
    /// Gives a unit that has shown nothing a bundle of the global listeners.
    void prepareSimulation();
    // A banner that was never shown has no bundle, and reports nothing.
    void reportShown() const;
    void reportHidden() const;
    /// Destroyed, then hidden.
    void reportDestroyed() const;
    void reportFailed(const IAdNetworkError& i_Error) const;

    std::shared_ptr<BannerEvents> m_BannerEventsDummy;
    bool m_IsBannerRequested = false; ///< the banner exists in the network
};

class InterstitialUnit : public Component, public IInterstitial {
public:
    std::string AndroidPlacementId = "interstitial_android"; ///< stands in for "None" on every platform
    std::string IOSPlacementId = "interstitial_ios";

protected:
    void prepareSimulation();
    void reportDisplayed();
    void reportHidden();

    std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
};

class RewardVideoUnit : public Component, public IRewardVideo {
protected:
    void prepareSimulation();
    void reportDisplayed();
    void reportReward();
    /// Waits a moment before it closes, for a reward that the network reports late.
    void reportHidden();
    void reportFailedToDisplay(IAdNetworkError i_Error);

    std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;
    bool m_IsRVSuccess = false; ///< the ad on screen has earned its reward
};

} // namespace Cellblock
