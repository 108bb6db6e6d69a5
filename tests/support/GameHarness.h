#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"
#include "support/Harness.h"

#include <vector>

namespace Cellblock {

class GameConfig;
class MiniGameBase;

/// Runs the real game. It starts with an empty scene, so that a test can seed `Preferences` and say how the game is to
/// differ from the shipped one; those amendments then hold for `Launch` and every relaunch.
///
///     GameHarness game;
///     game.SetDays({{eMiniGameType::TestMiniGame, eMiniGameType::GymNext}}).StartAtLevel(1).Launch();
///     ASSERT_TRUE(game.WaitForMiniGame(eMiniGameType::TestMiniGame));
class GameHarness : public Harness {
public:
    using eMiniGameType = GameConstants::eMiniGameType;
    using Harness::Harness;

    /// Overwrites configuration fields with a JSON fragment: R"({"Menus": {"TimeToShowNoThanks": 0}})".
    GameHarness& Configure(std::string i_Json);
    /// Changes the configuration after it is loaded and before it is checked.
    GameHarness& Configure(std::function<void(GameConfig&)> i_Amend);
    /// Replaces the day table by plain missions of these kinds, restarting after the last. If the game has no template
    /// for the hub, an empty level stands in.
    GameHarness& SetDays(std::vector<std::vector<eMiniGameType>> i_Days);
    /// Gives a kind another template.
    GameHarness& SetTemplate(eMiniGameType i_Kind, BuildFunction i_Build);
    /// Adds a screen over the game's own.
    GameHarness& AddScreen(std::string i_Name, BuildFunction i_Build);
    /// Changes the boot scene after it is built and before any of its hooks run.
    GameHarness& AmendScene(BuildFunction i_Amend);
    /// Stores that level as the highest one reached.
    GameHarness& StartAtLevel(int i_Level);

    /// Loads the configuration and the boot scene; no frame has run yet. A bad configuration throws `LaunchError`.
    void Launch();
    /// Quits, and launches the game again on the same store.
    void Relaunch() override;

    /// The mini-game or hub that the host holds, or null.
    static MiniGameBase* CurrentMiniGame();
    /// Whether the splash and the fade have gone.
    static bool IsScreenClear();
    /// Frames until a mini-game of that kind is there, and then until the fade has cleared.
    [[nodiscard]] testing::AssertionResult WaitForMiniGame(eMiniGameType i_Kind, float i_Timeout = 10);

private:
    std::vector<std::function<void(GameConfig&)>> m_ConfigAmendments;
    std::vector<BuildFunction> m_SceneAmendments;
};

/// A template's function for a level of that kind with nothing in it, which ends when the test sets its state.
BuildFunction EmptyLevel(GameConstants::eMiniGameType i_Kind);

} // namespace Cellblock
