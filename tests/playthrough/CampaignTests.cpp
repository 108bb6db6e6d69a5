#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "playthrough/Conditions.h"

#include <gmock/gmock.h>

#include <malloc.h>

namespace Cellblock {
namespace {

using enum GameConstants::eItemType;

/// The campaign and two levels of what follows it.
int lastLevelPlayed() {
    return CampaignLength() + 2;
}
constexpr int k_MissionScreens = 10; ///< among those: all but the two nights in the cell

std::vector<GameConstants::eItemType> prizesOwned() {
    std::vector<GameConstants::eItemType> prizes;
    for (const auto& prize : GameConfig::Instance().Settings.DayRewards.m_DayRewards) {
        if (prize.Claimed()) prizes.push_back(prize.ItemType);
    }
    return prizes;
}

/// From an empty store to beyond the last day, watching every video.
void playThrough(const HarnessOptions& i_Options, bool i_RelaunchesAtEveryLevel = false) {
    const int last = lastLevelPlayed();
    GameHarness game(i_Options);
    game.Launch();
    Player player(game);
    for (int level = 1; level <= last; ++level) {
        ASSERT_EQ(CurrentLevel(), level);
        ASSERT_TRUE(player.WinLevel());
        if (i_RelaunchesAtEveryLevel) game.Relaunch();
    }

    // Day 1's bonus goes to the phone; day 2's is money, and depends on where the needle stopped.
    const MenuVariablesEditor& menus = GameConfig::Instance().Menus;
    const auto& wheel = menus.DayCompleted.RewardMoney;
    std::vector<int> bonuses;
    for (int cell = 0; cell < 5; ++cell) bonuses.push_back(wheel.GetReward(cell, wheel.MoneyAmount));
    const int fromMissions = k_MissionScreens * menus.LevelComplete.AddCoins * menus.LevelComplete.RVMult;
    EXPECT_THAT(bonuses, testing::Contains(StorageManager::Instance().CoinsAmount() - fromMissions));
    EXPECT_THAT(prizesOwned(), testing::ElementsAre(Cigs, Phone, Knife));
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
    Player player(game);
    player.WatchesVideos = false;
    for (int level = 1; level <= last; ++level) ASSERT_TRUE(player.WinLevel());
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(),
              k_MissionScreens * GameConfig::Instance().Menus.LevelComplete.AddCoins);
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
