/*
 * Follows the game from launch through start, win, failure, pause and reset, checking which events
 * the game manager raises and in what order. The fixture builds three short days of empty
 * mini-games and records event names; each test brings the game to a level, triggers one change,
 * lets time run and compares what was recorded. Level progress, game state and configuration live
 * in shared singletons, so earlier steps of a test shape the later ones. Starting a new day leads
 * to the hub, while moving on within a day can start the next mission at once.
 */
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/config/FadeData.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/core/TweenIds.h"
#include "framework/screens/HUDManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eMiniGameType = GameConstants::eMiniGameType;
using testing::ElementsAre;

constexpr auto k_Level = eMiniGameType::GymNext;
constexpr auto k_AutoLevel = eMiniGameType::Day5HacExit;
constexpr auto k_Room = eMiniGameType::Room;

/// Levels 1-2, 3-6 and 7-9 of empty mini-games, with the flow's events on record.
class LevelFlow : public testing::Test {
protected:
    LevelFlow() {
        const auto freeRun = eMiniGameType::FreeRunV2;
        m_Game.SetDays({{k_Level, k_Level}, {k_Level, k_AutoLevel, k_Room, k_AutoLevel}, {k_Level, freeRun, k_Room}});
        for (const auto kind : {k_Level, k_Room, freeRun}) m_Game.SetTemplate(kind, EmptyLevel(kind));
        m_Game.SetTemplate(k_AutoLevel, [](SceneObject& i_Root) {
            // The empty level is built first, so that the flags below are set on the mini-game it
            // contains.
            EmptyLevel(k_AutoLevel)(i_Root);
            auto& level = i_Root.Require<MiniGameBase>();
            level.IsAutoNextStart = true;
            // Gives this level a fade time of its own, 1, which the tests use to see the override
            // applied and later taken back.
            level.AutoFade.IsWork = true;
            level.AutoFade.FadeData = {.Time = 1, .Alpha = 1};
        });
        m_Game.Configure([](GameConfig& io_Config) {
            io_Config.Levels.m_Days[0].m_Missions[0].Item = {.IsWork = true, .IsStart = true};
            io_Config.Levels.m_Days[0].m_Missions[1].Item = {.IsWork = true, .IsCompleted = true};
            // Makes level 8 the walk back to the cell, the mission that a launch skips in favour
            // of level 9.
            io_Config.Levels.m_Days[2].m_Missions[1].FreeRunGameType = eMiniGameType::GoToRoom;
        });
    }

    // Handlers are added after launching and still catch the first load, because that is raised in
    // the frames settle() runs.
    void launchAt(int i_Level) {
        m_Game.StartAtLevel(i_Level).Launch();
        const auto record = [this](auto& i_Event, const char* i_Name) {
            i_Event.Subscribe([this, i_Name] { m_Events.emplace_back(i_Name); });
        };
        record(GameManager::OnLevelLoaded, "loaded");
        record(GameManager::OnLevelStarted, "started");
        record(GameManager::OnMiniGameLoaded, "mission");
        record(GameManager::OnLoadRoom, "hub");
        record(GameManager::OnLevelCompleted, "completed");
        record(GameManager::OnLevelFailed, "revive offered");
        record(GameManager::OnLevelFailedNoContinue, "failed");
        record(GameManager::OnPreGameReset, "pre-reset");
        record(GameManager::OnGameReset, "reset");
    }

    /// Lets the fades run their course, and hands over the events since the last call.
    std::vector<std::string> settle() {
        m_Game.Run(3);
        // The exchange empties the record, so each comparison sees only what happened since the
        // previous call.
        return std::exchange(m_Events, {});
    }

    void playAt(int i_Level) {
        launchAt(i_Level);
        settle();
        // Levels that open idle, such as level 1 or one waiting in the hub, need an explicit
        // start; others are already playing. Both calls to settle() discard their events, so the
        // test begins with an empty record.
        if (flow().GameState == eGameState::Idle) flow().LevelStarted();
        settle();
    }

    static GameManager& flow() { return GameManager::Instance(); }
    static StorageManager& storage() { return StorageManager::Instance(); }

    // Declared before the harness and so destroyed after it, which keeps the record alive while
    // the game shuts down.
    std::vector<std::string> m_Events;
    GameHarness m_Game;
};

// One launch: the level held in storage, the level the game should settle on, and the events
// expected in order. The two levels differ only where a mission is skipped.
struct LaunchCase {
    const char* Name;
    int StoredLevel;
    int Level;
    std::vector<std::string> Events;
};

class Launch : public LevelFlow, public testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, ResumesAtTheHighestLevelReached) {
    launchAt(GetParam().StoredLevel);
    EXPECT_EQ(settle(), GetParam().Events);
    EXPECT_EQ(storage().CurrentLevel(), GetParam().Level);
    EXPECT_EQ(storage().HighScoreLevel(), GetParam().Level);
    // Above level 2 these cases end in a room either way, as the hub or as a room mission, so the
    // events have to tell the two apart.
    EXPECT_TRUE(m_Game.WaitForMiniGame(GetParam().Level > 2 ? k_Room : k_Level));
}

// GoogleTest builds the test names from the case names, which must therefore be unique and contain
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, Launch,
                         testing::Values(LaunchCase{"TheFirstLevelWaitsToBeStarted", 1, 1, {"loaded", "mission"}},
                                         LaunchCase{"TheFirstDayStartsAtOnce", 2, 2, {"loaded", "started", "mission"}},
                                         LaunchCase{"ALaterDayBeginsInTheHub", 4, 4, {"loaded", "hub"}},
                                         LaunchCase{"ARoomMissionStartsAtOnce", 5, 5, {"loaded", "started", "mission"}},
                                         LaunchCase{
                                             "TheWalkBackToTheCellIsSkipped", 8, 9, {"loaded", "started", "mission"}}),
                         [](const auto& i_Case) { return i_Case.param.Name; });

TEST_F(LevelFlow, TheFirstLevelStartsWithoutASecondLoadAndAResetThereKeepsAutoStart) {
    launchAt(1);
    settle();
    flow().LevelStarted();
    EXPECT_THAT(settle(), ElementsAre("started"));

    // On the first level the flag outlives the reset and the game still waits idle; on level 4 the
    // next test sees a reset use it up.
    flow().IsAutoStart = true;
    flow().ResetGame();
    EXPECT_THAT(settle(), ElementsAre("pre-reset", "reset", "loaded", "mission"));
    EXPECT_EQ(flow().GameState, eGameState::Idle);
    EXPECT_TRUE(flow().IsAutoStart);
}

TEST_F(LevelFlow, AWinWaitsForItsScreenUnlessTheLevelMovesOnByItself) {
    playAt(3);
    const Label& levelLabel = *HUDManager::Instance().m_LevelText;
    GameHarness::CurrentMiniGame()->SetState(MiniGameBase::eState::Completed);
    // Level 3 has no automatic advance, so nothing follows the win until something else resets the
    // game.
    EXPECT_THAT(settle(), ElementsAre("completed"));
    EXPECT_EQ(flow().GameState, eGameState::Finished);
    EXPECT_EQ(storage().TotalGameWins(), 1);
    EXPECT_FALSE(levelLabel.Object().IsActiveSelf());

    storage().SetCurrentLevel(4);
    // Without this flag the reset would stop in the hub, and the mini-game completed below would
    // not be level 4's.
    flow().IsAutoStart = true;
    flow().ResetGame();
    settle();
    EXPECT_FALSE(flow().IsAutoStart);
    GameHarness::CurrentMiniGame()->SetState(MiniGameBase::eState::Completed);
    // Read before any frame runs: the level's own fade time must be in force as soon as the win is
    // set, and gone again once the next level is up.
    EXPECT_EQ(GameConfig::Instance().Fade.Time(), 1);
    EXPECT_THAT(settle(), ElementsAre("completed", "pre-reset", "reset", "loaded", "started", "mission"));
    EXPECT_NE(GameConfig::Instance().Fade.Time(), 1);
    EXPECT_TRUE(levelLabel.Object().IsActiveSelf());
    EXPECT_EQ(levelLabel.Text(), "LEVEL 5");
}

TEST_F(LevelFlow, TheLastMissionOfADayLeadsToTheHub) {
    // Level 6 moves on by itself just like level 4, but level 7 opens a new day, so the hub comes
    // up and no start is raised.
    playAt(6);
    GameHarness::CurrentMiniGame()->SetState(MiniGameBase::eState::Completed);
    EXPECT_THAT(settle(), ElementsAre("completed", "pre-reset", "reset", "loaded", "hub"));
    EXPECT_EQ(storage().CurrentLevel(), 7);
    EXPECT_NE(GameConfig::Instance().Fade.Time(), 1);
    EXPECT_TRUE(m_Game.WaitForMiniGame(k_Room));
}

TEST_F(LevelFlow, TheDevelopersWinStartsTheNextLevelAtOnce) {
    playAt(3);
    // Level 3 would normally stop after its win; this shortcut goes straight through the reset
    // into level 4.
    flow().SimulateLevelCompletedAndNextLevel();
    EXPECT_THAT(settle(), ElementsAre("completed", "pre-reset", "reset", "loaded", "started", "mission"));
    EXPECT_EQ(storage().CurrentLevel(), 4);
}

TEST_F(LevelFlow, TheDevelopersWinAtTheEndOfADayLeadsToTheHub) {
    playAt(6);
    flow().SimulateLevelCompletedAndNextLevel();
    EXPECT_THAT(settle(), ElementsAre("completed", "pre-reset", "reset", "loaded", "hub"));
    EXPECT_EQ(storage().CurrentLevel(), 7);
}

TEST_F(LevelFlow, AFailedMiniGameIsFinalAndOnlyAnUnforcedFailureOffersRevives) {
    playAt(2);
    // Allows a single revive, so the first failure is only provisional and not yet counted as an
    // attempt, while the second is final.
    flow().SetMaxContinueAmount(1);
    flow().GameOver(false);
    EXPECT_EQ(flow().GameState, eGameState::GamePreOver);
    EXPECT_EQ(storage().TotalAttempts(), 0);
    flow().LevelContinue();
    flow().GameOver(false);
    EXPECT_EQ(flow().GameState, eGameState::GameOver);
    EXPECT_THAT(settle(), ElementsAre("revive offered", "failed"));

    flow().ResetGame();
    settle();
    EXPECT_EQ(flow().CurrContinueAmount, 0);
    // The reset has made the revive available again, yet a mini-game that fails by itself skips
    // the offer. With the earlier final failure that makes two attempts on this level.
    GameHarness::CurrentMiniGame()->SetState(MiniGameBase::eState::Fail);
    EXPECT_THAT(settle(), ElementsAre("failed"));
    EXPECT_EQ(storage().CurrentLevelAttempts(), 2);
}

TEST_F(LevelFlow, OnlyAPlayingLevelPauses) {
    playAt(2);
    flow().PauseGame();
    EXPECT_EQ(flow().GameState, eGameState::Paused);
    flow().UnPauseGame();
    EXPECT_EQ(flow().GameState, eGameState::Playing);
    flow().LevelCompleted();
    flow().PauseGame();
    // Unpausing must not turn a finished level back into a playing one, so both calls have to
    // leave the state alone.
    flow().UnPauseGame();
    EXPECT_EQ(flow().GameState, eGameState::Finished);
}

TEST_F(LevelFlow, AResetKillsUnreservedTweensRestoresTimeAndCompletesEarlierPrizes) {
    playAt(2);
    const auto& prize = GameConfig::Instance().Settings.DayRewards.GetDayRewardData(GameConstants::eItemType::Cigs);
    // Both tweens last 60 seconds, far longer than the test runs, so one that is dead afterwards
    // was killed and did not simply end.
    const Tween plain = Tweens::After(60, [] {}).Id(TweenIds::Default);
    const Tween reserved = Tweens::After(60, [] {}).Id(TweenIds::NoKillOnReset);
    Time::SetScale(0.5f);
    flow().ResetGame();
    settle();
    EXPECT_FALSE(plain.IsAlive());
    EXPECT_TRUE(reserved.IsAlive());
    EXPECT_EQ(Time::Scale(), 1);
    // The prize chain covers levels 1 and 2. Resetting on level 2 gives nothing, and only moving
    // on to level 3 puts the chain behind and fills the prize.
    EXPECT_EQ(prize.Progression(), 0);

    flow().SimulateNextLevel();
    settle();
    EXPECT_EQ(prize.Progression(), 1);
}

TEST_F(LevelFlow, TheLoaderPollsForItsTemplateUntilAResetAbandonsIt) {
    launchAt(3);
    settle();
    auto& entries = GameConfig::Instance().Prefabs.MiniGames.m_MiniGames;
    auto& pending =
        std::ranges::find(entries, k_Level, [](const auto& i_Entry) { return i_Entry.MiniGameType; })->MiniGameRef;
    // Takes the template out of the live configuration through the reference, so the loader finds
    // nothing to build until it is put back.
    const Template<MiniGameBase> level = std::exchange(pending, {});

    flow().LevelStarted();
    EXPECT_THAT(settle(), ElementsAre("started"));
    flow().ResetGame();
    // The template returns only after the reset; a wait left over from before would now finish and
    // add an unwanted mission event.
    pending = level;
    EXPECT_THAT(settle(), ElementsAre("pre-reset", "reset", "loaded", "hub"));

    pending = {};
    flow().LevelStarted();
    settle();
    // This time no reset comes between, so the same wait ends in a loaded mission.
    pending = level;
    EXPECT_THAT(settle(), ElementsAre("mission"));
}

} // namespace
} // namespace Cellblock
