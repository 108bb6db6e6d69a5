#pragma once

#include "framework/core/SingletonScriptableObject.h"
#include "services/settings/AdsMediationEditor.h"
#include "services/settings/AnalyticsEditor.h"
#include "services/settings/GeneralEditor.h"
#include "services/settings/RateUsEditor.h"
#include "tools/ShortcutsGroup.h"
#include "tools/VersionsDiffEditor.h"

namespace Cellblock {

class ConfigNode;
class RemoteSettingsManager;

/// The sections of the build's screenshots and of syncing the project, which hold nothing the game reads.
struct ScreenshotsEditor {};
struct SyncEditor {};

/// The remote settings are the managers root's; this section only reaches them.
struct RemoteSettingsEditor {
    RemoteSettingsManager* GetRemoteSettingsManager() const;
    void SetRemoteSettingsManager(RemoteSettingsManager* i_Manager) const;
};

/// The settings of the outside services, from `assets/config/sdk.json`.
class GameSettings final : public SingletonScriptableObject<GameSettings> {
public:
    GeneralEditor General;
    ScreenshotsEditor Screenshots;
    AdsMediationEditor AdsMediation;
    RemoteSettingsEditor RemoteSettings;
    AnalyticsEditor Analytics;
    RateUsEditor RateUs;
    GameSettings_ShortcutsEditor Shortcuts;
    SyncEditor Sync;
    VersionsDiffEditor VersionsDiff;

    void Load();
    /// Overwrites the fields that the node names. An unknown key or a wrong type throws a `LaunchError`.
    void Read(const ConfigNode& i_Node);
};

} // namespace Cellblock
