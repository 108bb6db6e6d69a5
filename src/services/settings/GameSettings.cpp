#include "services/settings/GameSettings.h"

#include "framework/config/RecordLoader.h"

namespace Cellblock {

/// Null leaves the text unset.
static void ReadValue(const ConfigNode& i_Node, std::optional<std::string>& o_Value) {
    o_Value = i_Node.IsNull() ? std::nullopt : std::optional(i_Node.AsText());
}

BOOST_DESCRIBE_STRUCT(GeneralEditor, (),
                      (AppsFlyerId, AdjustId, AppMetricaId, GooglePlayId, AppStoreId, SeparateBundles, BundleIdentifier,
                       BundleIdentifierAndroid, GameName, BuildVersion, BuildNumber, FacebookAppId))
BOOST_DESCRIBE_STRUCT(AdsMediationEditor::KeyChoice, (), (Label, Key))
BOOST_DESCRIBE_STRUCT(AdsMediationEditor, (),
                      (MediationNetworks, PPNetworks, IronSourceAppleID, IronSourceAndroidID, MAXSDKKeysValues,
                       MAXSDKKey, AdMobAppIdAndroid, AdMobAppIdIos, MAXBannerAdUnitIdIOS, MAXInterstitialAdUnitIdIOS,
                       MAXRewardVideoAdUnitIdIOS, MAXBannerAdUnitIdAndroid, MAXInterstitialAdUnitIdAndroid,
                       MAXRewardVideoAdUnitIdAndroid))
BOOST_DESCRIBE_STRUCT(AnalyticsEditor, (),
                      (SubmitFPS, GameAnalyticsCustomDimensions01, GameAnalyticsCustomDimensions02,
                       GameAnalyticsCustomDimensions03))
BOOST_DESCRIBE_STRUCT(RateUsEditor, (), (RateUsLevels, RateUsPopupMode))
BOOST_DESCRIBE_STRUCT(ShortcutKey, (), (Key, State))
BOOST_DESCRIBE_STRUCT(ShortcutsKeysCombination, (), (Keys, Action))
BOOST_DESCRIBE_STRUCT(ShortcutsGroup, (), (GroupName, Shortcuts))
BOOST_DESCRIBE_STRUCT(GameSettings_ShortcutsEditor, (), (EditMode, ShortcutsGroup))
BOOST_DESCRIBE_STRUCT(VersionsData, (), (VersionsList, m_JsonFilePath))
BOOST_DESCRIBE_STRUCT(VersionsDiffEditor, (), (VersionsSDK, VersionsProject))
BOOST_DESCRIBE_STRUCT(GameSettings, (), (General, AdsMediation, Analytics, RateUs, Shortcuts, VersionsDiff))

void GameSettings::Load() {
    Read(ConfigNode::FromAsset("config/sdk.json"));
}

void GameSettings::Read(const ConfigNode& i_Node) {
    ReadValue(i_Node, *this);
}

} // namespace Cellblock
