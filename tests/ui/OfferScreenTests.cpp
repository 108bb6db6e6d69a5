/*
 * Tests the screens around a mission: failure and revive, video questions, side rewards, settings,
 * the day row and the rating pop-up. Every test starts with level 3 of RewardGame in play and
 * moves on by game calls, raised events or taps. The local ad network decides whether a video
 * counts as watched. Many checks rest on elapsed time, so the lengths passed to Run are part of
 * what is tested and cannot be trimmed freely.
 */
#include "engine/core/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "play/FlowScreens.h"
#include "sdk/local/LocalAdNetwork.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteSettingsManager.h"
#include "services/settings/GameSettings.h"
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
    // Done here and not in the constructor, because a fatal failure in SetUp keeps the test body
    // from running.
    void SetUp() override { m_Game.StartLevel(3); }

    static void skipVideos(bool i_Skips) { GetSystem<Sdk::LocalAdNetwork>().Behaviour.IsSkipped = i_Skips; }
    static eGameState state() { return GameManager::Instance().GameState; }
    template <class T>
    static T& screen() {
        return *MenuManager::Instance().GetMenuScreen<T>();
    }

    RewardGame m_Game;
};

TEST_F(FlowScreens, ATapAnywhereRetriesAFailedMissionOnceItsScreenHasBeenSeen) {
    // Passing true leads straight to Retry; the tests that pass false get the offer to revive
    // first.
    GameManager::Instance().GameOver(true);
    ASSERT_TRUE(m_Game.RunUntil([] { return Visible("Retry"); }));
    m_Game.Run(0.3f);
    // About 0.3 s after Retry appears, a tap must still be ignored. The second tap comes some 0.9
    // s later and has to work, though it is nowhere near the button.
    m_Game.Tap(ScreenAt(0.5f, 0.3f)); // a tap of the play that was lost, where the thumb was
    m_Game.Run(0.3f);
    EXPECT_TRUE(CanTap("Retry")) << "the screen is still up";
    m_Game.Run(0.6f);
    m_Game.Tap(ScreenAt(0.1f, 0.9f));
    m_Game.Run(2);
    EXPECT_FALSE(IsFlowScreenOpen());
    EXPECT_EQ(RewardGame::Level(), 3);
    EXPECT_EQ(state(), eGameState::Playing);
}

TEST_F(FlowScreens, AWatchedVideoRevivesAndAnUnwatchedOneLetsTheCountdownRunOut) {
    // One for each of the two failures below.
    GameManager::Instance().SetMaxContinueAmount(2);
    GameManager::Instance().GameOver(false);
    ASSERT_TRUE(m_Game.Play(AnswerRevive(m_Game.Touch(), eVideos::Watch)));
    // Longer than the countdown, so one that was still running behind the revived game would have
    // ended it by now.
    m_Game.Run(12);
    EXPECT_EQ(state(), eGameState::Playing);

    skipVideos(true);
    GameManager::Instance().GameOver(false);
    m_Game.Tap("Revive Button");
    m_Game.Run(8);
    // The skipped video has not revived the player, but the countdown has not run out either; five
    // more seconds end it.
    EXPECT_EQ(state(), eGameState::GamePreOver);
    m_Game.Run(5);
    EXPECT_EQ(state(), eGameState::GameOver);
    EXPECT_TRUE(CanTap("Retry"));
}

TEST_F(FlowScreens, ARefusedReviveVideoLeavesTheCountdownRunning) {
    RemoteSettings().IsRewardVideosEnabled.SetValue(false);
    // A video is loaded although the setting forbids showing it, so the refusal comes from the
    // setting and not from a lack of videos.
    ASSERT_TRUE(AdsManager::Instance().IsRewardVideoLoaded());
    GameManager::Instance().SetMaxContinueAmount(1);
    GameManager::Instance().GameOver(false);
    m_Game.Tap("Revive Button");
    m_Game.Run(10);
    EXPECT_EQ(state(), eGameState::GameOver);
}

// The least part that the marker's event can carry; the test needs only its m_RVData.
class OfferedPart final : public Day6MiniGamePartBase {};

TEST_F(FlowScreens, AMarkersQuestionSaysYesOnlyAfterAWatchedVideo) {
    std::string answers;
    Screen_MiniGameRV::OnQuestionYes.Subscribe([&] { answers += "yes "; });
    Screen_MiniGameRV::OnQuestionNo.Subscribe([&] { answers += "no "; });
    auto& part = Scene::Create("Part").Add<OfferedPart>();
    part.m_RVData.Title = "Mop the floor?";

    MarkerDay6::OnActivatedMarker.Raise(part);
    EXPECT_EQ(screen<Screen_MiniGameRV>().m_Title->Text(), "Mop the floor?");
    // A skipped video must count as no answer and leave the question open, so that it can still be
    // declined. Only that "no " and the later "yes " may then appear in the answers.
    skipVideos(true);
    m_Game.Tap("Yes");
    m_Game.Run(2);
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Decline)));

    skipVideos(false);
    MarkerDay6::OnActivatedMarker.Raise(part);
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
    EXPECT_EQ(answers, "no yes ");
}

TEST_F(FlowScreens, AQuestionOnItsWayOutTakesNoSecondAnswer) {
    int answers = 0;
    Screen_MiniGameRV::OnQuestionNo.Subscribe([&] { ++answers; });
    auto& question = screen<Screen_MiniGameRV>();
    question.Open();
    m_Game.Tap("No");
    ASSERT_TRUE(question.IsOpen());
    // The clicks are raised directly, because a tap might not reach buttons on a closing screen.
    // The first must not answer twice, and the second must not start a video.
    question.m_QuestionData.No->OnClick.Raise();
    question.m_QuestionData.YesRV->OnClick.Raise();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(GetSystem<Sdk::LocalAdNetwork>().CurrentBreak());
}

TEST_F(FlowScreens, EachOpeningWaitsAnewForItsLateButton) {
    for (const auto& [name, button] :
         {std::pair("Screen_AddCoinsRV", "No"), std::pair("Screen_MiniGameYellowVictory", "ClaimPlain"),
          std::pair("Screen_LevelFailedwithRevive", "No Thanks Button")}) {
        // The button comes between 1.4 s and 2.6 s after an opening. The check at 1.4 s follows
        // the second opening, so a wait carried over from the first would have reached 2.8 s and
        // shown the button too early.
        for (int opening = 0; opening < 2; ++opening) {
            MenuManager::Instance().CloseMenuScreen(name);
            m_Game.Run(0.3f);
            MenuManager::Instance().OpenMenuScreen(name);
            m_Game.Run(1.4f);
        }
        EXPECT_FALSE(Visible(button)) << name;
        m_Game.Run(1.2f);
        EXPECT_TRUE(Visible(button)) << name;
        MenuManager::Instance().CloseMenuScreen(name);
    }
}

TEST_F(FlowScreens, SideRewardsPayInFullBeforeTheyReportOrClose) {
    std::vector<int> coinsAtReport;
    // The coins are read inside the event, so a report that came before the payment would record
    // too few.
    Screen_MiniGameYellowVictory::OnClaimCompleted.Subscribe([&] { coinsAtReport.push_back(RewardGame::Coins()); });
    for (const eVideos videos : {eVideos::Decline, eVideos::Watch}) {
        screen<Screen_MiniGameYellowVictory>().Open();
        ASSERT_TRUE(m_Game.Play(PassFlowScreen(m_Game.Touch(), videos)));
        screen<Screen_AddCoinsRV>().SetData("Short of cash?", 77, GameConstants::eRVPlacement::YardShopAddCoins);
        screen<Screen_AddCoinsRV>().Open();
        ASSERT_TRUE(m_Game.Play(PassFlowScreen(m_Game.Touch(), videos)));
    }
    // The declined round reports 50 coins and the watched one 200; the watched offer of 77 then
    // makes 277.
    EXPECT_EQ(coinsAtReport, (std::vector{50, 200}));
    EXPECT_EQ(RewardGame::Coins(), 277);
}

TEST_F(FlowScreens, TheSideFailureClosesItselfByItsLatestTime) {
    auto& failure = screen<Screen_MiniGameYellowFailEffect>();
    failure.Open();
    failure.Init(0.2f, "Too slow!");
    // Replaces the 0.2 s set just before: the screen must still be open at 0.9 s and closed by 1.5
    // s.
    failure.Init(1, "Caught!");
    m_Game.Run(0.9f);
    EXPECT_TRUE(failure.IsOpen());
    m_Game.Run(0.6f);
    EXPECT_FALSE(failure.IsOpen());
}

TEST_F(FlowScreens, SettingsOpenFromTheGearAndOutlastARelaunch) {
    // The two mute flags are inverted so that true means on in all three places.
    const auto switches = [] {
        return std::vector{!SoundManager::Instance().IsMusicMuted(), !SoundManager::Instance().IsSFXMuted(),
                           StorageManager::Instance().IsVibrationOn()};
    };
    // The second visit changes nothing, which shows that opening and closing leave the switches
    // alone.
    for (const char* button : {"Gear", "Music", "Vibration", "CloseButton", "Gear", "CloseButton"}) m_Game.Tap(button);
    EXPECT_FALSE(Visible("Screen_Settings"));

    m_Game.Relaunch();
    // Music and vibration were each tapped once and are off; the sound effects were left on.
    EXPECT_EQ(switches(), (std::vector{false, true, false}));
    for (const char* button : {"Gear", "Music", "SFX"}) m_Game.Tap(button);
    EXPECT_EQ(switches(), (std::vector{true, false, false}));
}

TEST_F(FlowScreens, TheDayRowIsRebuiltForEachMission) {
    const auto row = [] {
        std::string states;
        // The state's number picks the character: 0 gives v, 1 gives * and 2 gives a dot. Level 3
        // of a five-mission day thus reads "vv*..".
        for (const auto* icon : Scene::FindAll<DayProgressionIcon>()) states += "v*."[static_cast<int>(icon->State())];
        return states;
    };
    EXPECT_EQ(row(), "vv*..");
    // The first day has five missions, so level 7 is the second and last of day 2.
    m_Game.JumpToLevel(7);
    EXPECT_EQ(row(), "v*");
    EXPECT_EQ(Scene::FindByName("Screen_DayRow")->GetInChildren<Label>()->Text(), "DAY 2");
}

TEST_F(FlowScreens, ALongDaysRowKeepsClearOfTheCoinCounter) {
    auto& missions = GameConfig::Instance().Levels.m_Days[1].m_Missions;
    // The second day grows from two missions to ten by repeating its last, which makes level 15
    // the end of it.
    missions.resize(10, missions.back());
    m_Game.JumpToLevel(15);
    // Gives the screen x of a side, 1 for the right and -1 for the left. Both rectangles are
    // compared on screen, where their own scales no longer matter.
    const auto edge = [](const char* i_Name, float i_Side) {
        const RectTransform& rect = RectTransform::Of(*Scene::FindByName(i_Name));
        return rect.LocalToScreen({i_Side * rect.Size().x / 2, 0}).x;
    };
    for (const IVec2& size : {IVec2(450, 1050), IVec2(480, 960), IVec2(540, 960)}) {
        Display::SetWindowSize(size);
        // Gives the layout time to follow the new window size.
        m_Game.Run(0.5f);
        EXPECT_LT(edge("DayRow", 1) + 5, edge("Collectable Icon", -1)) << size.x;
    }
}

TEST_F(FlowScreens, APopUpThatOpensJustBeforeAResetStillComesUp) {
    // The list names the level that follows the win: winning level 3 brings up the pop-up for 4.
    GameSettings::Instance().RateUs.RateUsLevels = {4};
    RewardGame::CurrentMiniGame()->IsAutoNextStart = true;
    m_Game.Win();
    m_Game.Run(2);
    ASSERT_TRUE(Visible("RateUsLater"));
    // A pop-up whose opening was cut short could be visible and yet not have reached its full
    // scale.
    EXPECT_EQ(Scene::FindByName("RateUsLater")->Parent()->LocalScale(), Vec3(1));
}

TEST_F(FlowScreens, TheRatingWaitsUntilTheRewardsOfTheLevelWonAreTaken) {
    GameSettings::Instance().RateUs.RateUsLevels = {4};
    m_Game.Win();
    ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("ClaimVideo"); }));
    // A rating that was merely late would show up within this second.
    m_Game.Run(1);
    EXPECT_FALSE(Visible("RateUsLater")) << "it would cover the mission's rewards";
    ASSERT_TRUE(m_Game.Play(ClaimMission(m_Game.Touch(), eVideos::Decline)));
    EXPECT_TRUE(m_Game.RunUntil([] { return CanTap("RateUsLater"); }));
}

} // namespace

} // namespace Cellblock
