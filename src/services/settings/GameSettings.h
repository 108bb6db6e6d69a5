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

/// The settings of the outside services, from `assets/config/sdk.json`.
class GameSettings final : public SingletonScriptableObject<GameSettings> {
public:
    GeneralEditor General;
    AdsMediationEditor AdsMediation;
    AnalyticsEditor Analytics;
    RateUsEditor RateUs;
    GameSettings_ShortcutsEditor Shortcuts;
    VersionsDiffEditor VersionsDiff;

    void Load();
    /// Overwrites the fields that the node names. An unknown key or a wrong type throws a `LaunchError`.
    void Read(const ConfigNode& i_Node);
};

} // namespace Cellblock
