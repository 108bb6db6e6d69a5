/*
 * Sets up a short game whose missions are empty, so that tests can reach its rewards and screens
 * without playing. The constructor writes the days and their rewards into the configuration;
 * StartLevel then launches at a level, and JumpToLevel moves a running game to another. Both
 * return only once the mission is up, which Win relies on.
 */
#include "support/RewardGame.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"
#include "services/ads/AdsManager.h"
#include "services/settings/GameSettings.h"

namespace Cellblock {

RewardGame::RewardGame(HarnessOptions i_Options) : GameHarness(std::move(i_Options)) {
    constexpr eMiniGameType k_Mission = eMiniGameType::GymNext;
    SetDays({std::vector(5, k_Mission), std::vector(2, k_Mission)}).SetTemplate(k_Mission, EmptyLevel(k_Mission));
    Configure([](GameConfig& i_Config) {
        // With no level listed, the rating pop-up stays out of the way; a test that wants it fills
        // the list again.
        GameSettings::Instance().RateUs.RateUsLevels.clear();
        using enum GameConstants::eItemType;
        // Indices count from 0 within a day, so first[1] is level 2, first[4] is level 5 and
        // second[0] is level 6.
        auto &first = i_Config.Levels.m_Days[0].m_Missions, &second = i_Config.Levels.m_Days[1].m_Missions;
        first[1].Item = {.IsWork = true, .ItemType = Cigs, .IsStart = true};
        first[3].Item = {.IsWork = true, .ItemType = Cigs, .IsCompleted = true};
        first[4].Item = {.IsWork = true, .ItemType = Phone, .IsStart = true};
        second[0].Item = {.IsWork = true, .ItemType = Phone, .IsCompleted = true};
    });
}

void RewardGame::StartLevel(int i_Level) {
    StartAtLevel(i_Level).Launch();
    ASSERT_TRUE(RunUntil([] { return CurrentMiniGame() && AdsManager::Instance().IsRewardVideoLoaded(); }));
    // A game still idle after the launch needs this push before its mission counts as started.
    if (GameManager::Instance().GameState == eGameState::Idle) GameManager::Instance().LevelStarted();
    ASSERT_TRUE(WaitForMiniGame(eMiniGameType::GymNext));
    Run(1); // the splash lifts
}

void RewardGame::JumpToLevel(int i_Level) {
    // The level and the automatic start are set ahead of the reset, so that the game it begins
    // picks them up.
    StorageManager::Instance().SetCurrentLevel(i_Level);
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
    // The mission being left has the same type as the one awaited, so the wait should not begin
    // until the reset has had time to act.
    Run(1);
    ASSERT_TRUE(WaitForMiniGame(eMiniGameType::GymNext));
}

void RewardGame::Win() {
    CurrentMiniGame()->SetState(MiniGameBase::eState::Completed);
}

int RewardGame::Level() {
    return StorageManager::Instance().CurrentLevel();
}

int RewardGame::Coins() {
    return StorageManager::Instance().CoinsAmount();
}

const DayRewardsData::DayRewardData& RewardGame::Prize(GameConstants::eItemType i_Item) {
    return GameConfig::Instance().Settings.DayRewards.GetDayRewardData(i_Item);
}

} // namespace Cellblock
