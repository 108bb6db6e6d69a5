#include "engine/ui/Label.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "play/FlowScreens.h"
#include "sdk/local/LocalAdNetwork.h"
#include "support/RewardGame.h"
#include "ui/screens/DayProgressionIcon.h"
#include "ui/screens/Screen_AddCoinsRV.h"
#include "ui/screens/Screen_MiniGameRV.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

namespace {

class FlowScreens : public testing::Test {
protected:
    void SetUp() override { m_Game.StartLevel(3); }

    static void skipVideos(bool i_Skips) { GetSystem<Sdk::LocalAdNetwork>().Behaviour.IsSkipped = i_Skips; }
    static eGameState state() { return GameManager::Instance().GameState; }
    template <class T>
    static T& screen() {
        return *MenuManager::Instance().GetMenuScreen<T>();
    }

    RewardGame m_Game;
};

TEST_F(FlowScreens, ATapAnywhereRetriesAFailedMission) {
    GameManager::Instance().GameOver(true);
    m_Game.Run(2);
    m_Game.Tap(ScreenAt(0.1f, 0.9f));
    m_Game.Run(2);
    EXPECT_FALSE(IsFlowScreenOpen());
    EXPECT_EQ(RewardGame::Level(), 3);
    EXPECT_EQ(state(), eGameState::Playing);
}

TEST_F(FlowScreens, AWatchedVideoRevivesAndAnUnwatchedOneLetsTheCountdownRunOut) {
    GameManager::Instance().SetMaxContinueAmount(2);
    GameManager::Instance().GameOver(false);
    ASSERT_TRUE(m_Game.Play(AnswerRevive(m_Game.Touch(), eVideos::Watch)));
    m_Game.Run(12);
    EXPECT_EQ(state(), eGameState::Playing);

    skipVideos(true);
    GameManager::Instance().GameOver(false);
    m_Game.Tap("Revive Button");
    m_Game.Run(8);
    EXPECT_EQ(state(), eGameState::GamePreOver);
    m_Game.Run(5);
    EXPECT_EQ(state(), eGameState::GameOver);
    EXPECT_TRUE(CanTap("Retry"));
}

class OfferedPart final : public Day6MiniGamePartBase {};

TEST_F(FlowScreens, AMarkersQuestionSaysYesOnlyAfterAWatchedVideo) {
    std::string answers;
    Screen_MiniGameRV::OnQuestionYes.Subscribe([&] { answers += "yes "; });
    Screen_MiniGameRV::OnQuestionNo.Subscribe([&] { answers += "no "; });
    auto& part = Scene::Create("Part").Add<OfferedPart>();
    part.m_RVData.Title = "Mop the floor?";

    MarkerDay6::OnActivatedMarker.Raise(part);
    EXPECT_EQ(screen<Screen_MiniGameRV>().m_Title->Text(), "Mop the floor?");
    skipVideos(true);
    m_Game.Tap("Yes");
    m_Game.Run(2);
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Decline)));

    skipVideos(false);
    MarkerDay6::OnActivatedMarker.Raise(part);
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
    EXPECT_EQ(answers, "no yes ");
}

TEST_F(FlowScreens, SideRewardsPayInFullBeforeTheyReportOrClose) {
    std::vector<int> coinsAtReport;
    Screen_MiniGameYellowVictory::OnClaimCompleted.Subscribe([&] { coinsAtReport.push_back(RewardGame::Coins()); });
    for (const eVideos videos : {eVideos::Decline, eVideos::Watch}) {
        screen<Screen_MiniGameYellowVictory>().Open();
        ASSERT_TRUE(m_Game.Play(PassFlowScreen(m_Game.Touch(), videos)));
        screen<Screen_AddCoinsRV>().SetData("Short of cash?", 77, GameConstants::eRVPlacement::YardShopAddCoins);
        screen<Screen_AddCoinsRV>().Open();
        ASSERT_TRUE(m_Game.Play(PassFlowScreen(m_Game.Touch(), videos)));
    }
    EXPECT_EQ(coinsAtReport, (std::vector{50, 200}));
    EXPECT_EQ(RewardGame::Coins(), 277);
}

TEST_F(FlowScreens, TheSideFailureClosesItself) {
    auto& failure = screen<Screen_MiniGameYellowFailEffect>();
    failure.Open();
    failure.Init(1, "Caught!");
    m_Game.Run(0.9f);
    EXPECT_TRUE(failure.IsOpen());
    m_Game.Run(0.6f);
    EXPECT_FALSE(failure.IsOpen());
}

TEST_F(FlowScreens, SettingsOpenFromTheGearAndOutlastARelaunch) {
    const auto switches = [] {
        return std::vector{!SoundManager::Instance().IsMusicMuted(), !SoundManager::Instance().IsSFXMuted(),
                           StorageManager::Instance().IsVibrationOn()};
    };
    for (const char* button : {"Gear", "Music", "Vibration", "CloseButton", "Gear", "CloseButton"}) m_Game.Tap(button);
    EXPECT_FALSE(Visible("Screen_Settings"));

    m_Game.Relaunch();
    EXPECT_EQ(switches(), (std::vector{false, true, false}));
    for (const char* button : {"Gear", "Music", "SFX"}) m_Game.Tap(button);
    EXPECT_EQ(switches(), (std::vector{true, false, false}));
}

TEST_F(FlowScreens, TheDayRowIsRebuiltForEachMission) {
    const auto row = [] {
        std::string states;
        for (const auto* icon : Scene::FindAll<DayProgressionIcon>()) states += "v*."[static_cast<int>(icon->State())];
        return states;
    };
    EXPECT_EQ(row(), "vv*..");
    m_Game.JumpToLevel(7);
    EXPECT_EQ(row(), "v*");
    EXPECT_EQ(Scene::FindByName("Screen_DayRow")->GetInChildren<Label>()->Text(), "DAY 2");
}

} // namespace

} // namespace Cellblock
