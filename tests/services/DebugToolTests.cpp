/*
 * Checks the developer tools through the buttons a tester would tap: the game loop buttons, the
 * overlays, the level panel and the ad test panel. The harness decides whether the build is a
 * player's or a development one, and Configure sets the switches before the game starts. Most taps
 * are followed by a run of a few seconds, so that a level change can finish before the level or
 * state is read. The two panels open by a series of taps, which the last tests try to break.
 */
#include "engine/core/Display.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "support/ServicesGame.h"
#include "tools/FPSManager.h"
#include "tools/ShortcutsManager.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

constexpr const char* k_AllSwitches =
    R"({"Debug": {"m_DebugMode": true, "m_ShowFPSCounter": true, "m_ShowGameLoopButtons": true}})";

int level() {
    return StorageManager::Instance().CurrentLevel();
}

TEST(DebugTools, StayOutOfAPlayersBuildWhateverTheSwitchesSay) {
    ServicesGame game;
    game.Configure(k_AllSwitches).Configure(R"({"AdsMediation": {"m_UseDummyAdsOnDevice": true}})");
    game.Start();
    // Inactive objects are searched too, so a tool that is merely hidden also fails the test.
    for (const char* tool : {"ToggleFPS", "SwitchDebugButtons", "OpenLevelPanel", "OpenAdTests"})
        EXPECT_FALSE(Scene::FindByName(tool, eSearch::IncludeInactive)) << tool;
    ShortcutsManager::Instance().TriggerShortcut("Level Complete");
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Playing);
    // The dummy setting is on, yet CommercialBreak, the network's own ad, has to appear.
    game.Ads().ShowRewardVideo_Debug();
    EXPECT_TRUE(Visible("CommercialBreak"));
}

TEST(DebugTools, TheGameLoopButtonsDriveTheLevelFlow) {
    ServicesGame game({}, k_DevelopmentBuild);
    game.Configure(k_AllSwitches);
    game.Start(2);
    EXPECT_FALSE(Visible("GameLoopButtons"));
    game.Tap("SwitchDebugButtons");
    for (const auto& [button, expected] :
         {std::pair("Debug Next", 3), {"Debug Previous", 2}, {"Debug Reset game", 2}}) {
        game.Tap(button);
        game.Run(3);
        EXPECT_EQ(level(), expected) << button;
    }
    // The same button opens the consent screen and closes it again.
    for (const bool isOpen : {true, false}) {
        game.Tap("Debug Consent");
        EXPECT_EQ(Visible("Screen_GDPR"), isOpen);
    }

    using enum eGameState;
    for (const auto& [button, state] :
         {std::pair("Debug Fail, revive", GamePreOver), {"Debug Fail", GameOver}, {"Debug Complete", Finished}}) {
        game.Tap(button);
        EXPECT_EQ(GameManager::Instance().GameState, state) << button;
        // The buttons are gone once the level has ended, so the shortcut below has to bring the
        // game back for the next round.
        EXPECT_FALSE(Visible("SwitchDebugButtons"));
        ShortcutsManager::Instance().TriggerShortcut("Reset Game");
        game.Run(3);
    }

    game.Tap("HideDebugButtons");
    // Shortcut names are case-sensitive: the lower-case one changes nothing after the buttons were
    // hidden, the exact one brings them back.
    for (const auto& [action, isShown] :
         {std::pair("toggle gameloop buttons", false), {"Toggle GameLoop Buttons", true}}) {
        ShortcutsManager::Instance().TriggerShortcut(action);
        game.Step();
        EXPECT_EQ(Visible("SwitchDebugButtons"), isShown) << action;
    }
}

TEST(DebugTools, TheGameLoopButtonsAlsoWorkBeforeALevelHasStarted) {
    constexpr int k_Bus = 1, k_Cell = 6;
    using enum eGameState;
    // Each case gets a game of its own, because the buttons must act on a level that nobody has
    // touched yet. Completing and failing give their usual states, while a reset leaves the game
    // Idle.
    for (const auto& [start, button, state] : {std::tuple(k_Bus, "Debug Complete", Finished),
                                               {k_Bus, "Debug Fail", GameOver},
                                               {k_Cell, "Debug Complete", Finished},
                                               {k_Cell, "Debug Reset level", Idle}}) {
        SCOPED_TRACE(button + std::to_string(start));
        GameHarness game(k_DevelopmentBuild);
        game.Configure(k_AllSwitches).StartAtLevel(start).Launch();
        // Waits for the mini game to exist and for the screen to be free, without starting the
        // level.
        ASSERT_TRUE(game.RunUntil([] { return GameHarness::CurrentMiniGame() && GameHarness::IsScreenClear(); }));
        game.Tap("SwitchDebugButtons");
        game.Tap(button);
        game.Run(3);
        EXPECT_EQ(GameManager::Instance().GameState, state);
        EXPECT_TRUE(GameHarness::IsScreenClear());
    }
}

TEST(DebugTools, TheOverlaysShowTheFrameRateAndTheNotch) {
    ServicesGame game({}, k_DevelopmentBuild);
    game.Configure(k_AllSwitches);
    game.Start();
    EXPECT_EQ(Scene::Find<FPSCounter>()->m_Text->Text(), "60");
    game.Tap("ToggleFPS");
    EXPECT_FALSE(Scene::Find<FPSCounter>());

    // The guide is created by hand here. It follows the window size, showing itself at 1125 by
    // 2436 and not at 1080 by 1920, and needs a step to notice the change.
    const Canvas& guide = *Instantiate(GameConfig::Instance().Debug.IphoneXDiagramPrefab).GetInChildren<Canvas>();
    for (const auto& [size, isShown] : {std::pair(IVec2(1080, 1920), false), {IVec2(1125, 2436), true}}) {
        Display::SetWindowSize(size);
        game.Step();
        EXPECT_EQ(guide.IsEnabled(), isShown);
    }
}

TEST(LevelPanel, OpensAtTheSixthQuickTapAndChangesTheLevel) {
    ServicesGame game;
    game.Configure(R"({"Debug": {"m_LevelButtons": true}})");
    game.Start(2);
    // Ten taps do not open the panel, because the pause after the first five ends that series. The
    // single tap further down is the sixth of the second one.
    game.Drum("OpenLevelPanel", 5);
    game.Run(0.2f);
    game.Drum("OpenLevelPanel", 5);
    EXPECT_FALSE(Visible("LevelPanel"));
    game.Drum("OpenLevelPanel", 1);

    // Previous stops at level 1, so the second tap on it changes nothing.
    for (const auto& [button, expected] :
         {std::pair("PreviousLevel", 1), {"PreviousLevel", 1}, {"NextLevel", 2}, {"RestartLevel", 2}}) {
        game.Tap(button);
        game.Run(3);
        EXPECT_EQ(level(), expected) << button;
    }

    std::vector<eHaptic> felt;
    // Vibration is switched on first so that the tap can be felt.
    StorageManager::Instance().SetIsVibrationOn(true);
    const auto feeling = Device::OnHaptic.Subscribe([&](eHaptic i_Haptic) { felt.push_back(i_Haptic); });
    ASSERT_TRUE(game.Play(game.Touch().Tap(Ref(Scene::FindByName("Haptics")->Child(8)))));
    EXPECT_THAT(felt, testing::ElementsAre(eHaptic::SoftImpact));
    feeling->Release();
    game.Tap("CloseLevelPanel");
    EXPECT_FALSE(Visible("LevelPanel"));
}

TEST(AdTestPanel, OpensAtTheSixthTapOfASeries) {
    ServicesGame game({{"IsTestSuiteEnabled", 1}});
    game.Start();
    // The tap that comes 2.1 seconds later is too late for the first series and starts a new one.
    // With the four after it that makes five. The three made while the setting is 0 do not count,
    // so the last tap, after 1.5 seconds, is the sixth.
    game.Drum("OpenAdTests", 5, 1.9f);
    game.Drum("OpenAdTests", 1, 2.1f);
    game.Drum("OpenAdTests", 4);
    Preferences::SetInt("IsTestSuiteEnabled", 0);
    game.Drum("OpenAdTests", 3);
    EXPECT_FALSE(Visible("AdTests"));
    Preferences::SetInt("IsTestSuiteEnabled", 1);
    game.Drum("OpenAdTests", 1, 1.5f);
    game.Tap("Network status");
    game.Tap("CloseDebugger");
    game.Tap("CloseAdTests");
    EXPECT_FALSE(Visible("AdTests"));
}

TEST(AdTestPanel, DummyAdsEndAsTheirButtonsSay) {
    ServicesGame game({{"IsTestSuiteEnabled", 1}, {"IsInterstitialEnabled", 1}}, k_DevelopmentBuild);
    // The network has no ads to give, so whatever is shown until this is reset comes from the
    // dummies.
    game.Network().Behaviour.HasNoFill = true;
    game.Start();
    game.Drum("OpenAdTests", 6);
    game.Tap("ToggleDummyAds");
    EXPECT_EQ(Scene::FindByName("ToggleDummyAds")->GetInChildren<Label>()->Text(), "Dummy ads: True");

    std::string answers;
    // Failing comes before rewarding, which gives the answers - and +, in that order.
    for (const char* outcome : {"FailDummyVideo", "RewardDummyVideo"}) {
        game.Ads().ShowRewardVideo([&] { answers += '+'; }, [&] { answers += '-'; }, "Debug");
        game.Tap(outcome);
        game.Run(0.2f);
    }
    EXPECT_EQ(answers, "-+");
    game.Tap("Show interstitial");
    game.Tap("CloseDummyInterstitial");
    game.Step(2);
    EXPECT_EQ(StorageManager::Instance().TotalInterstitialsWatched(), 1);

    game.Tap("ToggleDummyAds");
    game.Network().Behaviour = {};
    // Gives the network, which can fill again, time to have a video ready.
    game.Run(17);
    game.Tap("Show video");
    game.Step(5);
    EXPECT_TRUE(Visible("CommercialBreak"));
    EXPECT_FALSE(Visible("DummyVideo"));
}

} // namespace

} // namespace Cellblock
