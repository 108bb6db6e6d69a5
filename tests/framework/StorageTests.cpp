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
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    GameHarness game(options);
    game.Launch();
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 75);
    EXPECT_TRUE(SoundManager::Instance().SFXGameAudioSource->IsMuted);
}

TEST_F(Storage, TheBalanceIsTheCollectableAndStopsAtZero) {
    std::vector<std::string> events;
    StorageManager::OnCoinsAmountChanged.Subscribe(
        [&](int i_Amount) { events.push_back("coins " + std::to_string(i_Amount)); });
    StorageManager::OnCollectableAmountChanged.Subscribe([&](eCollectableType, int i_Change, int i_Amount) {
        events.push_back(std::to_string(i_Change) + " to " + std::to_string(i_Amount));
    });

    storage().SetCoinsAmount(30);
    storage().SubtractCollectable(eCollectableType::Coin, 50);
    EXPECT_THAT(events, ElementsAre("30 to 30", "coins 30", "-30 to 0"));
    EXPECT_EQ(storage().CoinsAmount(), 0);
    EXPECT_EQ(Preferences::GetInt("Coin"), 0);
    EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 30);
}

TEST_F(Storage, TheInterstitialCoolDownTakesALittleOverASecondATick) {
    storage().InterstitialCoolDownCounter = 3;
    m_Game.Run(2.95f);
    EXPECT_EQ(storage().InterstitialCoolDownCounter, 1);
    m_Game.Run(2);
    EXPECT_EQ(storage().InterstitialCoolDownCounter, 0);
}

TEST_F(Storage, AHapticNeedsBothTheBuildsSwitchAndThePlayers) {
    int played = 0;
    Device::OnHaptic.Subscribe([&] { ++played; });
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
    sound.MusicSource = sound.SFXGameAudioSource = nullptr;
    sound.PlayMusic(sound.UIClickSFX);
    sound.PlaySFX(sound.UIClickSFX);
    sound.SetSFXMute(true);
    EXPECT_TRUE(sound.SFXUIAudioSource->IsMuted);
}

} // namespace
} // namespace Cellblock
