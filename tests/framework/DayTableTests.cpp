/*
 * Checks how the shared level table turns a level number into a mission, a day and a share of a
 * prize. The harness launches a small table of three days; the tests edit its missions in place
 * and store a current level before asking, since the queries take no level themselves. The stored
 * level, the game state and the chosen finish mode together decide the answers.
 */
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "support/GameHarness.h"

namespace Cellblock {
namespace {

using eMiniGameType = GameConstants::eMiniGameType;
using eEnd = GameConstants::eGameFinishedType;

/// Days of 3, 2 and 4 missions, in the running game.
class DayTable : public testing::Test {
protected:
    DayTable() {
        const auto level = eMiniGameType::GymNext;
        m_Game.SetDays({{level, level, level}, {level, level}, {level, level, level, level}}).Launch();
    }

    // The result is the one shared table, so its answers follow whichever level was stored last;
    // finish with one level before calling this for another.
    static LevelsVariablesEditor& at(int i_Level) {
        StorageManager::Instance().SetCurrentLevel(i_Level);
        return GameConfig::Instance().Levels;
    }

    // The cast opens the live configuration to edits. The lookup uses the table's own level
    // mapping, so past the last day two numbers can name the same mission.
    static MissionData& mission(int i_Level) {
        return const_cast<MissionData&>(GameConfig::Instance().Levels.GetMissionData(i_Level));
    }

    GameHarness m_Game;
};

TEST_F(DayTable, PlacesEachLevelAndGoesOnAfterTheLastDay) {
    const struct {
        eEnd End;
        int Level, SameAsLevel, Day, DayText, MissionIndex;
        bool IsLast;
    } cases[] = {
        {eEnd::Restart, -5, 1, 1, 1, 0, false},    {eEnd::Restart, 4, 4, 2, 2, 0, false},
        {eEnd::Restart, 9, 9, 3, 3, 3, true},      {eEnd::Restart, 10, 1, 4, 1, 0, false},
        {eEnd::Restart, 14, 5, 5, 2, 1, true},     {eEnd::Continue, 18, 10, 6, 6, 3, true},
        {eEnd::Continue, 19, 10, 7, 7, 0, false},  {eEnd::RandomDays, 10, 4, 4, 4, 0, false},
        {eEnd::RandomDays, 11, 5, 4, 4, 1, true},  {eEnd::RandomDays, 12, 6, 4, 4, 0, false},
        {eEnd::RandomDays, 16, 4, 4, 4, 0, false},
    };
    // The state changes the answer: under Restart, level 10 has day text 1 while playing but 4
    // when idle, as the end of this test shows.
    GameManager::Instance().GameState = eGameState::Playing;
    // Days 2 and 3 hold 2 + 4 = 6 missions, so level 12 lands on level 6 and level 16 is back at
    // level 4, with the day number staying at 4.
    at(1).m_RandomContinueDays = {2, 3};

    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.End) + " " + std::to_string(row.Level));
        GameConfig::Instance().GamePlay.GameFinishedType = row.End;
        const LevelsVariablesEditor& table = at(row.Level);
        // Addresses are compared because the authored missions share one game type, so their
        // contents would not tell which was picked.
        EXPECT_EQ(&table.GetCurentMiniGame(), &mission(row.SameAsLevel));
        EXPECT_EQ(table.GetCurentMiniGame().GameType == eMiniGameType::FreeRun, row.End == eEnd::Continue);
        EXPECT_EQ(table.Day(), row.Day);
        EXPECT_EQ(table.DayText(), row.DayText);
        EXPECT_EQ(table.MissionIndex(), row.MissionIndex);
        EXPECT_EQ(table.IsLastMiniGameInDay(), row.IsLast);
    }

    // With no days to choose from, a level past the end falls back to the first mission.
    at(1).m_RandomContinueDays.clear();
    EXPECT_EQ(&mission(15), &mission(1));
    GameConfig::Instance().GamePlay.GameFinishedType = eEnd::Restart;
    GameManager::Instance().GameState = eGameState::Idle;
    EXPECT_EQ(at(10).DayText(), 4);
}

TEST_F(DayTable, AChainSharesItsPrizeAmongItsMissions) {
    mission(2).Item = {
        .IsWork = true, .ItemType = GameConstants::eItemType::Knife, .IsStart = true, .Progression = 0.9f};
    mission(4).Item = {.IsWork = true, .ItemType = GameConstants::eItemType::Knife, .Progression = 0.4f};
    mission(7).Item = {.IsWork = true, .ItemType = GameConstants::eItemType::Knife, .IsCompleted = true};

    // Entry 0 belongs to level 1. The 0.4 reached at level 4 is split over levels 2 to 4, and the
    // 0.9 on the starting mission has no part in it.
    const float shares[] = {0, 0.4f / 3, 0.4f / 3, 0.4f / 3, 0.15f, 0.15f, 0.15f, 0};
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const auto item = at(level).GetCurrentMissionCompleteItem();
        EXPECT_EQ(item.IsWork, shares[level - 1] > 0);
        EXPECT_FLOAT_EQ(item.AddProgression, shares[level - 1]);
        EXPECT_EQ(item.IsCompleted, level == 7);
        EXPECT_EQ(item.ItemType == GameConstants::eItemType::Knife, item.IsWork);
    }
}

TEST_F(DayTable, WithNoChainAheadThereIsNoProgress) {
    mission(1).Item = {.IsWork = true, .IsStart = true};
    mission(2).Item = {.IsWork = true, .IsCompleted = true};
    GameConfig::Instance().GamePlay.GameFinishedType = eEnd::RandomDays;
    // Only day 3 repeats, and it holds no items, so looking ahead from level 3 never meets the
    // chain of levels 1 and 2 again.
    at(1).m_RandomContinueDays = {3};
    EXPECT_FALSE(at(3).GetCurrentMissionCompleteItem().IsWork);
}

TEST_F(DayTable, RemembersTheFirstRoomAndThePackageHeist) {
    mission(3).GameType = mission(5).GameType = eMiniGameType::Room;
    mission(9).GameType = eMiniGameType::FreeRunV2;
    mission(9).FreeRunGameType = eMiniGameType::StealPackage;

    EXPECT_TRUE(at(3).IsFirstEnterToRoom());
    EXPECT_FALSE(at(5).IsFirstEnterToRoom());
    // Called only to store the level: the card is still absent on the heist's own level and
    // appears once level 10 is stored.
    at(9);
    EXPECT_FALSE(StorageManager::Instance().HaveGangCard());
    at(10);
    EXPECT_TRUE(StorageManager::Instance().HaveGangCard());
}

} // namespace
} // namespace Cellblock
