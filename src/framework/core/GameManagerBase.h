#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"

namespace Cellblock {

class GameManager;

enum class eGameState {
    Idle, ///< between levels
    Playing,
    Paused,
    GamePreOver, ///< failed, with a revive on offer
    GameOver,
    Finished,
    IsReloading,
};

/// The state machine of a level. Each step tells the services and raises an event; only pausing checks the state it
/// comes from.
class GameManagerBase : public Singleton<GameManager> {
public:
    static inline Global<Event<>> OnGameReset;
    static inline Global<Event<>> OnGamePause;
    static inline Global<Event<>> OnGameUnPause;
    static inline Global<Event<>> OnLevelReset;
    static inline Global<Event<>> OnLevelContinue;
    static inline Global<Event<>> OnLevelStarted;
    static inline Global<Event<>> OnLevelCompleted;
    static inline Global<Event<>> OnLevelLoaded;
    static inline Global<Event<>> OnLevelFailed;
    static inline Global<Event<>> OnLevelFailedNoContinue;

    eGameState GameState = eGameState::Idle;
    int CurrContinueAmount = 0; ///< revives used in this level

    /// The revives that a level allows: a remote setting.
    int MaxContinueAmount() const;
    void SetMaxContinueAmount(int i_Amount);

    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    /// Fails the level: with a revive on offer, unless it is forced or none is left.
    virtual void GameOver(bool i_ForceNoContinue);
    /// Revives the player.
    virtual void LevelContinue();
    virtual void PauseGame();
    virtual void UnPauseGame();
    /// Back to `Idle`, with every unreserved tween killed; raises `OnGameReset`, then `OnLevelLoaded`.
    virtual void ResetGame();
    /// The same, raising `OnLevelReset` in place of `OnGameReset`.
    virtual void ResetLevel();

    /// Raises the event alone, with no change of state.
    void RaiseOnLevelCompleted();
    void RaiseOnLevelContinue();
    void SetDefaultFPS();

    // Debug actions, which the shortcut dispatcher runs.
    virtual void SimulateLevelCompleted();
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulateLevelFailed();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();
    virtual void SimulateResetLevel();
    virtual void SimulateResetGame();

    int ExecutionOrder() const override { return eExecutionOrder::GameManager; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnStart() override;

    virtual void OnFirebaseRemotConfigUpdated(bool /*i_IsUpdated*/) {}
    virtual void KillAllTweensWithExclusionsList();
    virtual void LevelLoaded();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

private:
    void returnToIdle();
    void ensurePlaying();
};

} // namespace Cellblock
