/*
 * Moves a level through its states, from idle to playing and on to won, failed or revived. A step
 * sets GameState before it raises its event, so listeners already see the new state, and the
 * services are told in between where they are concerned. Failure goes through GameOver, which
 * weighs the revives used against the remote limit. Both resets go through returnToIdle and end in
 * LevelLoaded. The Simulate methods drive the same steps for debugging, starting a level first
 * where one is needed.
 */
#include "framework/core/GameManagerBase.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Managers.h"
#include "framework/core/TweenIds.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettingsManager.h"
#include "tools/ShortcutsManager.h"

namespace Cellblock {

namespace {

constexpr int k_DefaultFrameRate = 60;

// These three helpers dereference their reference unchecked, so it must be filled before a step
// that uses it; OnAwakeEvent tests Storage for that reason.
AdsManager& ads() {
    return *Managers::Instance().Ads;
}

AnalyticsManager& analytics() {
    return *Managers::Instance().Analytics;
}

StorageManager& storage() {
    return *Managers::Instance().Storage;
}

} // namespace

void GameManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    SetDefaultFPS();
    GameConfig::Instance().Debug.InitOnGameManagerAwakeEvent();
    if (Managers::Instance().Storage) {
        storage().SetGameOverSessionAttempts(0);
        storage().SetGameWonSessionAttempts(0);
    }
    returnToIdle();
}

void GameManagerBase::OnEnable() {
    Singleton::OnEnable();
    Listen(RemoteSettingsManager::OnFirebaseRemotConfigUpdated, &GameManagerBase::OnFirebaseRemotConfigUpdated);

    // The seven actions are told apart by position alone, so their order has to match the
    // parameters of the dispatcher.
    ShortcutsManager::Instance().SetGameManagerShortcutsEvents(
        Bound(*this, &GameManagerBase::SimulateLevelCompleted),
        Bound(*this, &GameManagerBase::SimulateLevelFailedWithRevive),
        Bound(*this, &GameManagerBase::SimulateLevelFailed), Bound(*this, &GameManagerBase::SimulatePrevLevel),
        Bound(*this, &GameManagerBase::SimulateNextLevel), Bound(*this, &GameManagerBase::SimulateResetLevel),
        Bound(*this, &GameManagerBase::SimulateResetGame));
}

void GameManagerBase::OnStart() {
    Singleton::OnStart();
    // The first load is announced here and later ones by the resets, so OnLevelLoaded is heard at
    // launch too.
    LevelLoaded();
}

int GameManagerBase::MaxContinueAmount() const {
    return RemoteSettings().MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int i_Amount) {
    RemoteSettings().MaxContinueAmount.SetValue(i_Amount);
}

void GameManagerBase::LevelLoaded() {
    ads().LevelLoaded();
    analytics().LevelLoaded();
    OnLevelLoaded.Raise();
}

void GameManagerBase::StartGame() {
    LevelStarted();
}

void GameManagerBase::LevelStarted() {
    GameState = eGameState::Playing;
    CurrContinueAmount = 0;
    analytics().LevelStarted();
    OnLevelStarted.Raise();
}

void GameManagerBase::LevelCompleted() {
    GameState = eGameState::Finished;
    // Counted before the services are told, so one that reads the counter finds this win included.
    storage().SetGameWonSessionAttempts(storage().GameWonSessionAttempts() + 1);
    analytics().LevelCompleted();
    ads().LevelCompleted();
    OnLevelCompleted.Raise();
}

void GameManagerBase::GameOver(bool i_ForceNoContinue) {
    // With a limit of 1, the first failure finds 0 revives used and offers one; LevelContinue
    // raises the count to 1, and the next failure is final. A limit of 0 makes the first failure
    // final.
    if (i_ForceNoContinue || CurrContinueAmount >= MaxContinueAmount())
        LevelFailedNoContinue();
    else
        LevelFailed();
}

void GameManagerBase::LevelFailed() {
    GameState = eGameState::GamePreOver;
    OnLevelFailed.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
    GameState = eGameState::GameOver;
    storage().SetGameOverSessionAttempts(storage().GameOverSessionAttempts() + 1);
    analytics().LevelFailed();
    ads().LevelFailed();
    OnLevelFailedNoContinue.Raise();
}

void GameManagerBase::LevelContinue() {
    GameState = eGameState::Playing;
    ++CurrContinueAmount;
    analytics().LevelContinued();
    OnLevelContinue.Raise();
}

void GameManagerBase::PauseGame() {
    // Only a running level becomes Paused, so a pause on an idle or finished one leaves its state
    // alone. The event is raised in either case.
    if (GameState == eGameState::Playing) GameState = eGameState::Paused;
    OnGamePause.Raise();
}

void GameManagerBase::UnPauseGame() {
    if (GameState == eGameState::Paused) GameState = eGameState::Playing;
    OnGameUnPause.Raise();
}

void GameManagerBase::ResetGame() {
    // Tweens are killed before the event is raised, so those that listeners start in answer to it
    // survive.
    returnToIdle();
    OnGameReset.Raise();
    LevelLoaded();
}

void GameManagerBase::ResetLevel() {
    returnToIdle();
    OnLevelReset.Raise();
    LevelLoaded();
}

void GameManagerBase::KillAllTweensWithExclusionsList() {
    Tweens::KillAllExcept(TweenIdsBase::IdsToExcludeFromGameReset());
}

void GameManagerBase::RaiseOnLevelCompleted() {
    OnLevelCompleted.Raise();
}

void GameManagerBase::RaiseOnLevelContinue() {
    OnLevelContinue.Raise();
}

void GameManagerBase::SetDefaultFPS() {
    Application::SetTargetFrameRate(k_DefaultFrameRate);
}

void GameManagerBase::SimulateLevelCompleted() {
    ensurePlaying();
    LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive() {
    ensurePlaying();
    // Makes sure that a revive can be offered: a limit of 0 becomes 1 and the count goes back to
    // 0, so GameOver compares 0 with 1 and takes the revive branch. The raised limit stays in the
    // setting afterwards.
    if (MaxContinueAmount() == 0) SetMaxContinueAmount(1);
    CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulateLevelFailed() {
    ensurePlaying();
    GameOver(true);
}

void GameManagerBase::SimulatePrevLevel() {
    ads().SetShortcutKeyPress();
    // Never goes below the default start level: if that is 1, stepping back from level 1 gives
    // max(0, 1) and resets level 1 again.
    storage().SetCurrentLevel(std::max(storage().CurrentLevel() - 1, storage().DefaultStartlevel));
    ResetGame();
}

void GameManagerBase::SimulateNextLevel() {
    ads().SetShortcutKeyPress();
    storage().SetCurrentLevel(storage().CurrentLevel() + 1);
    ResetGame();
}

void GameManagerBase::SimulateResetLevel() {
    ads().SetShortcutKeyPress();
    ensurePlaying();
    ResetLevel();
}

void GameManagerBase::SimulateResetGame() {
    ads().SetShortcutKeyPress();
    ResetGame();
}

// Shared by the awakening and both resets; it raises no event, which is left to the caller. The
// time scale is restored because a slowed or stopped clock would otherwise carry over into the
// next level.
void GameManagerBase::returnToIdle() {
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    Time::SetScale(1);
}

void GameManagerBase::ensurePlaying() {
    if (GameState == eGameState::Playing) return;
    // An idle game needs no reset, and one that waits for its fade would undo whatever the caller does next.
    if (GameState != eGameState::Idle) ResetGame();
    // Calls the virtual LevelStarted, so the derived class also loads its mission, and the state
    // is Playing when the caller goes on.
    StartGame();
}

} // namespace Cellblock
