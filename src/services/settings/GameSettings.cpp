#include "services/settings/GameSettings.h"

#include "framework/config/RecordLoader.h"
#include "framework/core/Managers.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {

/// Null leaves the text unset.
static void ReadValue(const ConfigNode& i_Node, std::optional<std::string>& o_Value) {
    o_Value = i_Node.IsNull() ? std::nullopt : std::optional(i_Node.AsText());
}

/// A pair is written as [label, value].
static void ReadValue(const ConfigNode& i_Node, std::pair<std::string, std::string>& o_Value) {
    const auto elements = i_Node.Elements();
    if (elements.size() != 2) i_Node.Fail("expected [label, value]");
    o_Value = {elements[0].AsText(), elements[1].AsText()};
}

BOOST_DESCRIBE_STRUCT(GeneralEditor, (),
                      (IsInit, IsAdsEnabled, Icon, SplashImage, UpdateSplash, IOSTeamIDTest, AutoSign, SignIOSTeamID,
                       SignIOSTeamIDValues, SeparateBundles, BundleIdentifier, BundleIdentifierAndroid, GameName,
                       BuildVersion, BuildNumber, AppsFlyerId, AdjustId, AppMetricaId, FacebookAppId,
                       FacebookAppIdNotes, GooglePlayId, AppStoreId, EnforceQualitySettings, IsBuildIOS, IsBuildAndroid,
                       IsFacebookAppIdSave, MAXPathsToDelete, IronSourcePathsToDelete, AdsPathsToDelete,
                       m_PathToProjectUpdateBatchFile, UpdateFacebookManifest))
BOOST_DESCRIBE_STRUCT(ScreenshotsEditor, (), ())
BOOST_DESCRIBE_STRUCT(RemoteSettingsEditor, (), ())
BOOST_DESCRIBE_STRUCT(SyncEditor, (), ())
BOOST_DESCRIBE_STRUCT(AdsMediationEditor::KeyChoice, (), (Label, Key))
BOOST_DESCRIBE_STRUCT(AdsMediationEditor, (),
                      (MediationNetworks, PPNetworks, IronSourceAppleID, IronSourceAndroidID, MAXSDKKeysValues,
                       MAXSDKKey, AdMobAppIdAndroid, AdMobAppIdIos, MAXBannerAdUnitIdIOS, MAXInterstitialAdUnitIdIOS,
                       MAXRewardVideoAdUnitIdIOS, MAXBannerAdUnitIdAndroid, MAXInterstitialAdUnitIdAndroid,
                       MAXRewardVideoAdUnitIdAndroid))
BOOST_DESCRIBE_STRUCT(AnalyticsEditor, (),
                      (SubmitFPS, GameAnalyticsCustomDimensions01, GameAnalyticsCustomDimensions02,
                       GameAnalyticsCustomDimensions03, m_AnalyticsGameAnalyticsPathsToDelete,
                       m_AnalyticsFirebasePathsToDelete, m_AnalyticsGAv4PathsToDelete, m_AnalyticsFacebookPathsToDelete,
                       m_AnalyticsAppsFlyerPathsToDelete))
BOOST_DESCRIBE_STRUCT(RateUsEditor, (), (RateUsLevels, RateUsPopupMode))
BOOST_DESCRIBE_STRUCT(ShortcutKey, (), (Key, State))
BOOST_DESCRIBE_STRUCT(ShortcutsKeysCombination, (), (Keys, Action))
BOOST_DESCRIBE_STRUCT(ShortcutsGroup, (), (GroupName, Shortcuts))
BOOST_DESCRIBE_STRUCT(GameSettings_ShortcutsEditor, (), (EditMode, ShortcutsGroup))
BOOST_DESCRIBE_STRUCT(VersionsData, (), (VersionsList, m_JsonFilePath))
BOOST_DESCRIBE_STRUCT(VersionsDiffEditor, (), (VersionsSDK, VersionsProject))
BOOST_DESCRIBE_STRUCT(GameSettings, (),
                      (General, Screenshots, AdsMediation, RemoteSettings, Analytics, RateUs, Shortcuts, Sync,
                       VersionsDiff))

RemoteSettingsManager* RemoteSettingsEditor::GetRemoteSettingsManager() const {
    return Managers::Instance().RemoteSettings;
}

void RemoteSettingsEditor::SetRemoteSettingsManager(RemoteSettingsManager* i_Manager) const {
    Managers::Instance().RemoteSettings = i_Manager;
}

void GameSettings::Load() {
    Read(ConfigNode::FromAsset("config/sdk.json"));
}

void GameSettings::Read(const ConfigNode& i_Node) {
    ReadValue(i_Node, *this);
}

} // namespace Cellblock
