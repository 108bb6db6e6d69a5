#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "playthrough/Conditions.h"
#include "ui/screens/MoneyReward.h"
#include "ui/screens/Screen_DayCompleted.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

#include <gmock/gmock.h>

#include <malloc.h>
#include <set>

namespace Cellblock {
namespace {

/// The campaign and two levels of what follows it.
int lastLevelPlayed() {
    return CampaignLength() + 2;
}

/// A level that ends its day is followed by the day's bonus, one that starts the next by itself (the night that falls
/// into the dream and the free run's walk home among them) by nothing, and every other by a mission's reward. The level
/// must be in sight.
bool isFollowedByMissionScreen() {
    const LevelsVariablesEditor& table = GameConfig::Instance().Levels;
    const MissionData& mission = table.GetCurentMiniGame();
    return !table.IsLastMiniGameInDay() && !GameHarness::CurrentMiniGame()->IsAutoNextStart &&
           !mission.Room.IsToHitMaster && !mission.IsFreeRunOf(GameConstants::eMiniGameType::GoToRoom);
}

/// A launch passes over the free run's walk home, which would start where the player is not.
bool isPassedAtLaunch(int i_Level) {
    return GameConfig::Instance().Levels.GetMissionData(i_Level).IsFreeRunOf(GameConstants::eMiniGameType::GoToRoom);
}

/// The prizes whose chains end among those levels, in the order of the reward records.
std::vector<GameConstants::eItemType> prizesWonUpTo(int i_Level) {
    std::vector<GameConstants::eItemType> prizes;
    for (const auto& prize : GameConfig::Instance().Settings.DayRewards.m_DayRewards) {
        for (int level = 1; level <= i_Level; ++level) {
            const auto& item = GameConfig::Instance().Levels.GetMissionData(level).Item;
            if (item.IsWork && item.IsCompleted && item.ItemType == prize.ItemType) {
                prizes.push_back(prize.ItemType);
                break;
            }
        }
    }
    return prizes;
}

std::vector<GameConstants::eItemType> prizesOwned() {
    std::vector<GameConstants::eItemType> prizes;
    for (const auto& prize : GameConfig::Instance().Settings.DayRewards.m_DayRewards) {
        if (prize.Claimed()) prizes.push_back(prize.ItemType);
    }
    return prizes;
}

/// Every sum of `i_Count` cells of the day bonus's wheel.
std::set<int> wheelSums(int i_Count) {
    const auto& wheel = GameConfig::Instance().Menus.DayCompleted.RewardMoney;
    std::set<int> sums{0};
    for (int spin = 0; spin < i_Count; ++spin) {
        std::set<int> next;
        for (const int sum : sums)
            for (int cell = 0; cell < 5; ++cell) next.insert(sum + wheel.GetReward(cell, wheel.MoneyAmount));
        sums = next;
    }
    return sums;
}

/// The coins paid out of the purse since it was made, as for a game at the cabinet, and those that the yard's games
/// put into it while they are played: the shell table's won rounds, the stall's top-up of a purse too light for its
/// purchases, and what a side visit that he walks into on his way pays at its end.
class Spending final {
public:
    explicit Spending(GameHarness& io_Game) {
        io_Game.OnFrame.Subscribe([this] {
            const int now = StorageManager::Instance().CoinsAmount();
            const int change = now - std::exchange(m_Last, now);
            m_Spent += std::max(0, -change);
            if (change > 0 && (isAtAYardGame() || isClaimingASideVisit())) m_WonInTheYard += change;
        });
    }
    int Spent() const { return m_Spent; }
    int WonInTheYard() const { return m_WonInTheYard; }

private:
    static bool isAtAYardGame() {
        const MissionData& mission = GameConfig::Instance().Levels.GetCurentMiniGame();
        return !IsFlowScreenOpen() && (mission.IsFreeRunOf(GameConstants::eMiniGameType::Shell) ||
                                       mission.IsFreeRunOf(GameConstants::eMiniGameType::YardShop));
    }

    static bool isClaimingASideVisit() {
        const auto* screen = Scene::Find<Screen_MiniGameYellowVictory>();
        return screen && screen->IsOpen();
    }

    int m_Last = StorageManager::Instance().CoinsAmount();
    int m_Spent = 0;
    int m_WonInTheYard = 0;
};

/// From an empty store to beyond the last day, watching every video.
void playThrough(const HarnessOptions& i_Options, bool i_RelaunchesAtEveryLevel = false) {
    const int last = lastLevelPlayed();
    GameHarness game(i_Options);
    game.Launch();
    int moneyBonuses = 0; // days whose bonus was money rather than a prize's progress
    bool isMoneyShown = false;
    game.OnFrame.Subscribe([&] {
        const auto* screen = Scene::Find<Screen_DayCompleted>();
        const bool wasShown = std::exchange(
            isMoneyShown, screen && screen->m_MoneyRewardData.MoneyReward->Object().IsActiveInHierarchy());
        moneyBonuses += isMoneyShown && !wasShown;
    });
    const Spending spending(game);
    Player player(game);
    int missionScreens = 0;
    for (int level = 1; level <= last; ++level) {
        ASSERT_EQ(CurrentLevel(), level);
        ASSERT_TRUE(player.ReachLevel());
        missionScreens += isFollowedByMissionScreen();
        ASSERT_TRUE(player.WinLevel());
        if (i_RelaunchesAtEveryLevel) {
            game.Relaunch();
            if (level < last && isPassedAtLaunch(level + 1)) {
                game.Step();
                ++level;
            }
        }
    }

    // Each day's bonus goes to the prize that its chain is earning, or else is money where the needle stopped.
    const auto& pay = GameConfig::Instance().Menus.LevelComplete;
    const int fromMissions = missionScreens * pay.AddCoins * pay.RVMult;
    const int earned = StorageManager::Instance().CoinsAmount() + spending.Spent() - spending.WonInTheYard();
    EXPECT_THAT(wheelSums(moneyBonuses), testing::Contains(earned - fromMissions));
    EXPECT_GT(StorageManager::Instance().ArcadeMachineHightscore(), 0) << "a game at the cabinet on the day it opens";
    EXPECT_EQ(prizesOwned(), prizesWonUpTo(last));
    EXPECT_EQ(CurrentLevel(), last + 1);
}

TEST(Playthrough, FromTheFirstLaunchToBeyondTheLastDay) {
    playThrough({});
}

TEST(PlaythroughVariants, WithARelaunchAtEveryLevel) {
    playThrough({.Seed = 6}, true);
}

struct PlaythroughVariantsUnder : testing::TestWithParam<Conditions> {};
INSTANTIATE_TEST_SUITE_P(, PlaythroughVariantsUnder, testing::ValuesIn(k_HardConditions),
                         [](const auto& i_Info) { return i_Info.param.Name; });

TEST_P(PlaythroughVariantsUnder, Conditions) {
    playThrough(GetParam().Options);
}

TEST(PlaythroughVariants, WithoutAnyVideo) {
    const int last = lastLevelPlayed();
    GameHarness game({.Seed = 7});
    game.Launch();
    const Spending spending(game);
    Player player(game);
    player.WatchesVideos = false;
    int missionScreens = 0;
    for (int level = 1; level <= last; ++level) {
        ASSERT_TRUE(player.ReachLevel());
        missionScreens += isFollowedByMissionScreen();
        ASSERT_TRUE(player.WinLevel());
    }
    EXPECT_EQ(StorageManager::Instance().CoinsAmount() + spending.Spent() - spending.WonInTheYard(),
              missionScreens * GameConfig::Instance().Menus.LevelComplete.AddCoins);
}

/// For each level, a digest of where everything stood in every tenth frame.
std::vector<std::size_t> traceOf(std::uint64_t i_Seed) {
    const int last = CampaignLength();
    GameHarness game({.Seed = i_Seed, .FrameTime = 1 / 40.f, .FrameJitter = 0.3f});
    game.Launch();
    std::vector<std::size_t> digests;
    game.OnFrame.Subscribe([&] {
        if (Time::FrameCount() % 10 != 0) return;
        for (const SceneObject* object : Scene::FindWhere([](const SceneObject&) { return true; })) {
            const Vec3 at = object->Position();
            digests.back() = digests.back() * 31 + std::hash<float>()(at.x + 3 * at.y + 7 * at.z);
        }
    });
    Player player(game);
    for (int level = 1; level <= last; ++level) {
        digests.push_back(0);
        EXPECT_TRUE(player.WinLevel());
    }
    return digests;
}

TEST(PlaythroughVariants, TheSameSeedGivesTheSameRun) {
    const std::vector<std::size_t> first = traceOf(8);
    EXPECT_EQ(traceOf(8), first);
    EXPECT_NE(traceOf(9), first);
}

TEST(PlaythroughVariants, TwoHundredResetsLeaveTheObjectsAndTheMemoryFlat) {
    const int levels = CampaignLength();
    GameHarness game;
    game.Launch();
    const auto resetThroughTheCampaign = [&](int i_Resets) {
        for (int reset = 0; reset < i_Resets; ++reset) {
            StorageManager::Instance().SetCurrentLevel(1 + reset % levels);
            GameManager::Instance().IsAutoStart = true;
            GameManager::Instance().ResetGame();
            game.Run(2);
        }
        return std::pair(Scene::ObjectCount(), double(mallinfo2().uordblks + mallinfo2().hblkhd));
    };
    const auto [objects, bytes] = resetThroughTheCampaign(3 * levels); // fills the caches
    const auto [objectsAfter, bytesAfter] = resetThroughTheCampaign((200 + levels - 1) / levels * levels);
    EXPECT_EQ(objectsAfter, objects);
    EXPECT_LT(bytesAfter - bytes, 500'000);
    std::printf("%d objects; the heap went from %.0f to %.0f kB\n", objects, bytes / 1000, bytesAfter / 1000);
}

} // namespace
} // namespace Cellblock
