#pragma once

#include "engine/platform/Preferences.h"
#include "sdk/local/LocalAdNetwork.h"
#include "services/ads/AdsManager.h"
#include "support/GameHarness.h"

#include <map>

namespace Cellblock {

/// The real game over one long day of empty missions, with the outside services at hand.
class ServicesGame final : public GameHarness {
public:
    /// Stores the remote settings, and does not launch yet.
    explicit ServicesGame(const std::map<std::string, int>& i_RemoteSettings = {}, HarnessOptions i_Options = {});

    /// Launches, and runs until the level is being played and the ads that are switched on have had time to load.
    void Start(int i_Level = 2);
    /// Taps a widget several times, a frame down and a frame up, with no regard for a human pace.
    void Drum(const std::string& i_ObjectName, int i_Taps, float i_Pause = 0);

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static Sdk::LocalAdNetwork& Network() { return GetSystem<Sdk::LocalAdNetwork>(); }
};

inline const HarnessOptions k_DevelopmentBuild{.IsDevelopmentBuild = true};

} // namespace Cellblock
