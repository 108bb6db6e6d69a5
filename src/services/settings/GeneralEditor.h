#pragma once

#include "framework/Game.h"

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
    bool SeparateBundles = false; ///< the Android build has a bundle identifier of its own
    std::string BundleIdentifier;
    std::string BundleIdentifierAndroid;
    std::string GameName;
    std::string BuildVersion;
    int BuildNumber = 0;
    std::string FacebookAppId;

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
