#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

#include <string>
#include <utility>
#include <vector>

namespace Cellblock {

/// The app's identity: its store ids, its keys for the analytics services, and what a store build needs to know.
struct GeneralEditor {
    // The keys are secrets of a build: never log or show them.
    std::string AppsFlyerId;
    std::string AdjustId;
    std::string AppMetricaId;
    std::string GooglePlayId;
    std::string AppStoreId;

    // For store builds; the running game reads none of these.
    bool IsInit = false;
    bool IsAdsEnabled = false; ///< the game goes by the configuration's ad switches instead
    Sprite Icon;
    Sprite SplashImage;
    bool UpdateSplash = true;
    bool IOSTeamIDTest = false;
    bool AutoSign = true;
    std::string SignIOSTeamID; ///< the developer account's team that signs a build
    std::vector<std::pair<std::string, std::string>> SignIOSTeamIDValues; ///< the teams offered, label and value
    bool SeparateBundles = false; ///< the Android build has a bundle identifier of its own
    std::string BundleIdentifier;
    std::string BundleIdentifierAndroid;
    std::string GameName;
    std::string BuildVersion;
    int BuildNumber = 0;
    std::string FacebookAppId;
    std::string FacebookAppIdNotes;
    bool EnforceQualitySettings = true;
    bool IsBuildIOS = false;
    bool IsBuildAndroid = false;
    bool IsFacebookAppIdSave = false;
    // What a build deletes when it drops an ad plugin, as project paths.
    std::vector<std::string> MAXPathsToDelete;
    std::vector<std::string> IronSourcePathsToDelete;
    std::vector<std::string> AdsPathsToDelete;
    std::string m_PathToProjectUpdateBatchFile;
    bool UpdateFacebookManifest = false;

    /// Where the store settings come in the build's order of steps.
    static constexpr int k_SelectStorageAndRemoteOrder = -3;

    /// Does nothing without a `GooglePlayId`.
    void OpenAppStoreURL() const;
    bool IsBundleIdentifierAndroidAvailable() const { return SeparateBundles; }
    const std::string& GetBundleIdentifierAndroid() const {
        return SeparateBundles ? BundleIdentifierAndroid : BundleIdentifier;
    }

    // Warnings: the attribution service has a key, but no app id to go with it.
    bool m_IsAppFlyerKeyExistsGoogle() const { return !AppsFlyerId.empty() && GooglePlayId.empty(); }
    bool m_IsAppFlyerKeyExistsApple() const { return !AppsFlyerId.empty() && AppStoreId.empty(); }

    /// The ad switches on one line.
    std::string m_AdsDetailsStatus() const;
    Color GetAdsDetailsStatusColor() const;
    // As the versions section has them.
    std::string m_VersionsDiffStatus() const;
    Color GetDiffStatusColor() const;
    bool IsDiffExists() const;
};

} // namespace Cellblock
