#pragma once

#include <string>
#include <vector>

namespace Cellblock {

/// The settings of the game-analytics service: the values that its three custom dimensions may take.
struct AnalyticsEditor {
    bool SubmitFPS = true;
    std::vector<std::string> GameAnalyticsCustomDimensions01 = {"ConfigVersion_0.1", "ConfigVersion_0.1.0",
                                                                "ConfigVersion_0.2", "ConfigVersion_0.2.0",
                                                                "ConfigVersion_0.3", "ConfigVersion_0.3.0"};
    std::vector<std::string> GameAnalyticsCustomDimensions02 = {"LevelComplete_1", "LevelComplete_2",
                                                                "LevelComplete_3", "LevelComplete_4",
                                                                "LevelComplete_5", "LevelComplete_10"};
    std::vector<std::string> GameAnalyticsCustomDimensions03;
    // What a build deletes when it drops an analytics plugin, as project paths.
    std::vector<std::string> m_AnalyticsGameAnalyticsPathsToDelete;
    std::vector<std::string> m_AnalyticsFirebasePathsToDelete;
    std::vector<std::string> m_AnalyticsGAv4PathsToDelete;
    std::vector<std::string> m_AnalyticsFacebookPathsToDelete;
    std::vector<std::string> m_AnalyticsAppsFlyerPathsToDelete;

    // Each takes its service out of the analytics hub's set.
    void DeleteFirebaseAnalyticsPlugins() const;
    void DeleteGoogleAnalyticsPlugins() const;
    void DeleteFacebookAnalyticsPlugins() const;
};

} // namespace Cellblock
