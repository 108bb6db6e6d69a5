/*
 * Turns the results of banners, interstitials and rewarded videos into events for the analytics
 * services. A constant table holds the texts that differ between the kinds, and each hook at the
 * bottom passes its table row, the placement and a null or non-null error to one shared routine.
 * That routine sends the design event, then the attribution events if they are switched on, then
 * the mobile-analytics event. The hooks are subscribed once, when the hub starts.
 */
#include "sdk/Services.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Cellblock {

/// What one kind of ad is called by each service. Reports are built on these texts, so their oddities stay.
struct AnalyticsManagerBase::AdKind {
    const char* Action; ///< of the design event
    const char* SuccessLabel;
    const char* FailureLabel;
    const char* ShownEvent; ///< the attribution event of a success
    const char* AttributionType; ///< null to leave "Type" out
    const char* MobileType; ///< null for a kind that is not watched

    // Members of the struct's own type may be declared while it is still incomplete, but defined
    // only after it. They hold nothing but pointers to literals, so they are ready before any code
    // runs.
    static const AdKind k_Banner, k_Interstitial, k_RewardVideo;
};

const AnalyticsManagerBase::AdKind AnalyticsManagerBase::AdKind::k_Banner{"banner",    "true",   "false",
                                                                          "ad_banner", "banner", nullptr};
const AnalyticsManagerBase::AdKind AnalyticsManagerBase::AdKind::k_Interstitial{
    "interstitial", "true", "false", "ad_intersititial", nullptr, "interstitial"};
const AnalyticsManagerBase::AdKind AnalyticsManagerBase::AdKind::k_RewardVideo{"rewardVideo", "True",   "False",
                                                                               "ad_reward",   "reward", "rewarded"};

void AnalyticsManagerBase::listenToAds() {
    using Hub = AnalyticsManagerBase;
    // The flag is read once, so changing it after the start neither adds nor removes these
    // listeners.
    if (SendAdsBannersEvents) {
        ListenUntilDestroyed(AdsManager::BannerEventsGlobal.ShownEvent, &Hub::LogBannerShownSuccess);
        ListenUntilDestroyed(AdsManager::BannerEventsGlobal.FailedEvent, &Hub::LogBannerShownFailed);
    }
    ListenUntilDestroyed(AdsManager::InterstitialEventsGlobal.ShownEvent, &Hub::LogInterstitialShownSuccess);
    ListenUntilDestroyed(AdsManager::InterstitialEventsGlobal.ShownFailEvent, &Hub::LogInterstitialShownFailed);
    ListenUntilDestroyed(AdsManager::RewardVideoEventsGlobal.SuccessEvent, &Hub::LogRewardVideoShownSuccess);
    ListenUntilDestroyed(AdsManager::RewardVideoEventsGlobal.FailEvent, &Hub::LogRewardVideoShownFailed);
}

void AnalyticsManagerBase::logAd(const AdKind& i_Kind, const std::string& i_Placement, const IAdNetworkError* i_Error) {
    const char* label = i_Error ? i_Kind.FailureLabel : i_Kind.SuccessLabel;
    std::vector<kv> details = {kv("Type", i_Kind.Action), kv("Placement", i_Placement), kv("Success", label)};
    if (i_Error) details.insert(details.end(), {kv("ErrCode", i_Error->code), kv("ErrDesc", i_Error->description)});
    // A rewarded video shown at a placement "Shop" gives "ad_show:rewardVideo:True" here and
    // "ad_show:rewardVideo:Shop" from the next statement, since the details do not become part of
    // the name. A failure gives only the first form, ending in "False".
    LogEvent("ad_show", i_Kind.Action, label, 0, details);
    if (i_Kind.MobileType && !i_Error)
        Sdk::Design().SendDesignEvent(std::string("ad_show:") + i_Kind.Action + ":" + i_Placement);

    if (SendAdsEventsAppsFlyer) {
        Sdk::Attribution::Parameters parameters = {{"Network", "ironSource"}, {"Placement", i_Placement}};
        // On success the kind's own event goes out first and so carries just the network and the
        // placement. "Type" and "Success" are added afterwards, for the "ad_show" event that both
        // outcomes get.
        if (i_Error)
            parameters.insert({{"ErrCode", std::to_string(i_Error->code)}, {"ErrDesc", i_Error->description}});
        else
            LogAppsFlyerEvent(i_Kind.ShownEvent, parameters);
        if (i_Kind.AttributionType) parameters["Type"] = i_Kind.AttributionType;
        // Lower case for each kind, unlike the labels of the design event, which are capitalised
        // for rewarded videos.
        parameters["Success"] = i_Error ? "false" : "true";
        LogAppsFlyerEvent("ad_show", parameters);
    }

    if (i_Kind.MobileType)
        LogAppMetricaEvent(
            "video_ads_watch",
            {{"ad_type", i_Kind.MobileType}, {"placement", i_Placement}, {"result", i_Error ? "failed" : "watched"}});
}

void AnalyticsManagerBase::LogBannerShownSuccess(const std::string& i_PlacementName) {
    logAd(AdKind::k_Banner, i_PlacementName, nullptr);
}

// The error is borrowed by address, and logAd takes what it needs from it before returning.
void AnalyticsManagerBase::LogBannerShownFailed(const std::string& i_PlacementName, const IAdNetworkError& i_Error) {
    logAd(AdKind::k_Banner, i_PlacementName, &i_Error);
}

void AnalyticsManagerBase::LogInterstitialShownSuccess(const std::string& i_PlacementName) {
    logAd(AdKind::k_Interstitial, i_PlacementName, nullptr);
}

void AnalyticsManagerBase::LogInterstitialShownFailed(const std::string& i_PlacementName,
                                                      const IAdNetworkError& i_Error) {
    logAd(AdKind::k_Interstitial, i_PlacementName, &i_Error);
}

void AnalyticsManagerBase::LogRewardVideoShownSuccess(const std::string& i_PlacementName) {
    logAd(AdKind::k_RewardVideo, i_PlacementName, nullptr);
}

void AnalyticsManagerBase::LogRewardVideoShownFailed(const std::string& i_PlacementName,
                                                     const IAdNetworkError& i_Error) {
    logAd(AdKind::k_RewardVideo, i_PlacementName, &i_Error);
}

} // namespace Cellblock
