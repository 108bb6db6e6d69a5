/*
 * Checks what the storage and sound managers keep across a relaunch, a killed process and a store
 * with damaged numbers, and how balances, cooldown, haptics and mutes behave within one session.
 * Cases on the Storage fixture start with a launched game. The two death tests play in a child
 * process and share a ScratchFolder with it, so what the child stored is read back from disk, by a
 * new GameHarness or by PreferenceFile::Peek.
 */
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/Preferences.h"
#include "framework/core/GameManager.h"
#include "framework/core/Managers.h"
#include "framework/services/HapticManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Utils.h"
#include "support/GameHarness.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace Cellblock {
namespace {

using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    Storage() { m_Game.SetDays({std::vector(5, GameConstants::eMiniGameType::GymNext)}).Launch(); }

    static StorageManager& storage() { return StorageManager::Instance(); }

    GameHarness m_Game;
};

TEST_F(Storage, TheLevelCoinsAndSettingsSurviveARelaunch) {
    m_Game.Step();
    EXPECT_TRUE(storage().IsFirstLaunch());
    EXPECT_TRUE(Preferences::HasKey("DateTimeData.CurrentTime"));
    const std::string defaultName = storage().PlayerName();
    storage().SetCurrentLevel(4);
    // The stored level doesn't fall: 4 followed by 2 is read back as 4 after the relaunch.
    storage().SetCurrentLevel(2);
    storage().AddCollectable(eCollectableType::Coin, 120);
    storage().SetIsVibrationOn(false);
    storage().SetStealthMasterCompletedStage(2);
    storage().SetPlayerName("");
    storage().SetGameOverSessionAttempts(3);
    SoundManager::Instance().ToggleMusicMute();

    m_Game.Relaunch();
    m_Game.Step();
    EXPECT_FALSE(storage().IsFirstLaunch());
    EXPECT_EQ(storage().CurrentLevel(), 4);
    EXPECT_EQ(storage().CoinsAmount(), 120);
    EXPECT_FALSE(storage().IsVibrationOn());
    EXPECT_TRUE(SoundManager::Instance().MusicSource->IsMuted);
    EXPECT_FALSE(SoundManager::Instance().SFXUIAudioSource->IsMuted);
    EXPECT_EQ(storage().TotalAttempts(), 1);

    EXPECT_EQ(storage().CurrentLevelAttempts(), 0);
    EXPECT_TRUE(storage().IsFirstAttempt());
    // The 2 set before the relaunch is not carried over and reads as -1 again.
    EXPECT_EQ(storage().StealthMasterCompletedStage(), -1);
    EXPECT_EQ(storage().PlayerName(), defaultName);
}

TEST(StorageDeathTest, WhatAFrameStoredSurvivesAKill) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must share this process's folder
    const ScratchFolder folder;
    HarnessOptions options;
    options.DataFolder = folder.Path();

    const auto playAndDie = [&] {
        GameHarness game(options);
        game.SetDays({std::vector(5, GameConstants::eMiniGameType::GymNext)}).Launch();
        StorageManager::Instance().SetCurrentLevel(3);
        StorageManager::Instance().SetCoinsAmount(75);
        SoundManager::Instance().SetSFXMute(true);
        game.Step();
        // SIGKILL gives destructors and exit handlers no chance, so whatever the parent reads back
        // had left the process by the end of the step above.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    GameHarness game(options);
    game.Launch();
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 75);
    EXPECT_TRUE(SoundManager::Instance().SFXGameAudioSource->IsMuted);
}

/// Writes numbers into the store as another program, or a damaged or older file, may have left them.
void plant(const std::filesystem::path& i_Folder, std::initializer_list<std::pair<const char*, std::int64_t>> i_Rows) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((i_Folder / "preferences.db").c_str(), &database), SQLITE_OK);
    // The game has not run in this folder yet, so the table has to be made here. The value column
    // has no type, which lets SQLite keep 64-bit integers as they are.
    sqlite3_exec(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", nullptr, nullptr,
                 nullptr);
    for (const auto& [key, value] : i_Rows) {
        const std::string sql = fmt::format("INSERT OR REPLACE INTO preferences VALUES ('{}', {})", key, value);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(database);
}

TEST(StorageDeathTest, NumbersOutOfRangeInTheStoreAreBroughtIntoItAndSumsStopAtTheEnds) {
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr std::int64_t k_Max = std::numeric_limits<int>::max();
    struct Case {
        std::int64_t Level, Coins, Launches;
        int ShownLevel, CoinsAfterClaim, LaunchesAfter;
    };
    // For example, -7 coins count as 0, and the claim of 50 makes 50; k_Max - 7 plus 50 would
    // overflow and stops at k_Max. Level (1 << 32) + 3 would be 3 if cut to 32 bits, but is
    // brought to the top level, k_Max / 2. Launches of -3 become 0, and this launch makes 1.
    for (const Case& test : {Case{0, -7, -3, 1, 50, 1}, Case{-5, k_Max - 7, k_Max, 1, int(k_Max), int(k_Max)},
                             Case{(1ll << 32) + 3, 1ll << 40, 1ll << 33, int(k_Max / 2), int(k_Max), int(k_Max)},
                             Case{k_Max, 0, 4, int(k_Max / 2), 50, 5}}) {
        const ScratchFolder folder;
        plant(folder.Path(),
              {{"HighScoreLevel", test.Level}, {"Coin", test.Coins}, {"GameLaunchCount", test.Launches}});
        HarnessOptions options;
        options.DataFolder = folder.Path();
        // In a child, so that an overflow caught by the sanitizers ends only it.
        const auto launchAndClaim = [&] {
            {
                // The inner block destroys the harness before _exit, which runs no destructors.
                GameHarness game(options);
                game.SetDays({std::vector(5, GameConstants::eMiniGameType::GymNext)}).Launch();
                game.Step(3);
                StorageManager::Instance().AddCollectable(eCollectableType::Coin, 50);
                // Saved under keys of their own, so the parent compares what the manager reports
                // rather than the planted rows.
                Preferences::SetInt("ShownLevel", StorageManager::Instance().CurrentLevel());
                Preferences::SetInt("Launches", StorageManager::Instance().GameLaunchCount());
            }
            _exit(0);
        };
        EXPECT_EXIT(launchAndClaim(), testing::ExitedWithCode(0), "");

        PreferenceValues stored = PreferenceFile::Peek(folder.Path());
        EXPECT_EQ(stored["ShownLevel"], PreferenceValue(test.ShownLevel)) << test.Level;
        EXPECT_EQ(stored["Coin"], PreferenceValue(test.CoinsAfterClaim)) << test.Coins;
        EXPECT_EQ(stored["Launches"], PreferenceValue(test.LaunchesAfter)) << test.Launches;
    }
}

TEST_F(Storage, TheBalanceIsTheCollectableAndStopsAtZero) {
    std::vector<std::string> events;
    StorageManager::OnCoinsAmountChanged.Subscribe(
        [&](int i_Amount) { events.push_back("coins " + std::to_string(i_Amount)); });
    StorageManager::OnCollectableAmountChanged.Subscribe([&](eCollectableType, int i_Change, int i_Amount) {
        events.push_back(std::to_string(i_Change) + " to " + std::to_string(i_Amount));
    });

    storage().SetCoinsAmount(30);
    // The event carries the change that took place, not the one asked for: 50 from a balance of 30
    // gives "-30 to 0". Unlike SetCoinsAmount, this raises no coins event and leaves the
    // CoinsAmount key at 30.
    storage().SubtractCollectable(eCollectableType::Coin, 50);
    EXPECT_THAT(events, ElementsAre("30 to 30", "coins 30", "-30 to 0"));
    EXPECT_EQ(storage().CoinsAmount(), 0);
    EXPECT_EQ(Preferences::GetInt("Coin"), 0);
    EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 30);
}

TEST_F(Storage, TheInterstitialCoolDownTakesALittleOverASecondATick) {
    storage().InterstitialCoolDownCounter = 3;
    // Two ticks fit into 2.95 seconds and take 3 to 1. The next two seconds leave time for more
    // than the one tick that remains, so the counter has to stop at 0 rather than go below.
    m_Game.Run(2.95f);
    EXPECT_EQ(storage().InterstitialCoolDownCounter, 1);
    m_Game.Run(2);
    EXPECT_EQ(storage().InterstitialCoolDownCounter, 0);
}

TEST_F(Storage, AHapticNeedsBothTheBuildsSwitchAndThePlayers) {
    int played = 0;
    Device::OnHaptic.Subscribe([&] { ++played; });
    // The expected number is a running total, as played is not cleared between rounds: only the
    // third round, with both switches on, adds one.
    for (const auto& [isEnabled, isOn, expected] : {std::tuple{true, false, 0}, {false, true, 0}, {true, true, 1}}) {
        Managers::Instance().IsHapticEnabled = isEnabled;
        storage().SetIsVibrationOn(isOn);
        HapticManager::Play(eHaptic::Success);
        EXPECT_EQ(played, expected);
    }
}

TEST_F(Storage, SilencingAVideoLeavesThePlayersOwnMuteAlone) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySFX(sound.UIClickSFX, 0);
    EXPECT_FALSE(sound.SFXGameAudioSource->IsPlaying());
    // Muted by the player's setting beforehand, so the music must stay muted when the general
    // unmute gives the interface sounds back.
    sound.SetMusicMute(true);
    sound.PlayMusic(sound.UIClickSFX);
    sound.PlayUIClickSound();

    Utils::MuteAllAudioSources();
    EXPECT_TRUE(sound.SFXUIAudioSource->IsMuted);
    Utils::UnMuteAllAudioSources();
    EXPECT_FALSE(sound.SFXUIAudioSource->IsMuted);
    EXPECT_TRUE(sound.MusicSource->IsMuted);
}

TEST_F(Storage, MissingAudioSourcesAreSkipped) {
    SoundManager& sound = SoundManager::Instance();
    // Leaves the interface source in place, so SetSFXMute has to pass over the missing game source
    // and still mute that one.
    sound.MusicSource = sound.SFXGameAudioSource = nullptr;
    sound.PlayMusic(sound.UIClickSFX);
    sound.PlaySFX(sound.UIClickSFX);
    sound.SetSFXMute(true);
    EXPECT_TRUE(sound.SFXUIAudioSource->IsMuted);
}

} // namespace
} // namespace Cellblock
