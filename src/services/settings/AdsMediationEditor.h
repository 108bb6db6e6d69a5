#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Cellblock {

BOOST_DEFINE_ENUM_CLASS(eMediationNetworks, None, ironSource, MAX, SUMBRIA)
/// The publishing partners' networks.
BOOST_DEFINE_ENUM_CLASS(ePPNetworks, None, OSTREL, TREVIC)

/// The ad networks' keys and ad-unit ids. Keys are secrets of a build: never log or show them.
struct AdsMediationEditor {
    struct KeyChoice {
        std::string Label, Key;
    };

    eMediationNetworks MediationNetworks = eMediationNetworks::None;
    ePPNetworks PPNetworks = ePPNetworks::None;
    std::string IronSourceAppleID = "None";
    std::string IronSourceAndroidID = "None";
    std::vector<KeyChoice> MAXSDKKeysValues;
    std::string MAXSDKKey;
    std::optional<std::string> AdMobAppIdAndroid, AdMobAppIdIos;
    std::string MAXBannerAdUnitIdIOS = "[Please Set]";
    std::string MAXInterstitialAdUnitIdIOS = "[Please Set]";
    std::string MAXRewardVideoAdUnitIdIOS = "[Please Set]";
    std::string MAXBannerAdUnitIdAndroid = "[Please Set]";
    std::string MAXInterstitialAdUnitIdAndroid = "[Please Set]";
    std::string MAXRewardVideoAdUnitIdAndroid = "[Please Set]";

    /// The remote setting.
    int MaxContinueAmount() const;
    const std::string& IronSourceAppId() const;
    // An id that was never set does not count as empty.
    bool m_IsAdMobAppIdAndroidEmpty() const { return AdMobAppIdAndroid == ""; }
    bool m_IsAdMobAppIdIosEmpty() const { return AdMobAppIdIos == ""; }

    // These work as radio buttons: setting one selects its network, whatever the value.
    bool IsIronSourceEnabled() const { return MediationNetworks == eMediationNetworks::ironSource; }
    void SetIsIronSourceEnabled(bool) { MediationNetworks = eMediationNetworks::ironSource; }
    bool IsMAXEnabled() const { return MediationNetworks == eMediationNetworks::MAX; }
    void SetIsMAXEnabled(bool) { MediationNetworks = eMediationNetworks::MAX; }
    bool IsSumbriaEnabled() const { return MediationNetworks == eMediationNetworks::SUMBRIA; }
    void SetIsSumbriaEnabled(bool) { MediationNetworks = eMediationNetworks::SUMBRIA; }
    bool IsOstrelEnabled() const { return PPNetworks == ePPNetworks::OSTREL; }
    void SetIsOstrelEnabled(bool) { PPNetworks = ePPNetworks::OSTREL; }
    bool IsTrevicEnabled() const { return PPNetworks == ePPNetworks::TREVIC; }
    void SetIsTrevicEnabled(bool) { PPNetworks = ePPNetworks::TREVIC; }
};

} // namespace Cellblock
