#pragma once

#include "framework/collectables/eCollectableType.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"

namespace Cellblock {

class StorageManager;

/// The framework's stored values, read and written at every access, and the counters of the running session. A value
/// read is brought into its range, whatever the file held: a level is at least 1, counts and coins at least 0.
class StorageManagerBase : public Singleton<StorageManager> {
public:
    /// The new amount. Coins that arrive as collectables do not raise it.
    static inline Global<Event<int>> OnCoinsAmountChanged;
    /// The type, the change and the new amount.
    static inline Global<Event<eCollectableType, int, int>> OnCollectableAmountChanged;

    int DefaultStartlevel = 1;
    int InterstitialCoolDownCounter = 0; ///< whole seconds left, counted down here

    int GameLaunchCount() const;
    void SetGameLaunchCount(int i_Count);
    bool IsFirstLaunch() const { return GameLaunchCount() < 2; }
    bool IsGDPRConsentGiven() const;
    void SetIsGDPRConsentGiven(bool i_IsGiven);

    /// The level being played or next to play, from 1. Only the highest one reached is stored.
    virtual int CurrentLevel() const { return m_CurrentLevel; }
    virtual void SetCurrentLevel(int i_Level);
    int HighScoreLevel() const;
    /// Stores the next level as the one to resume at, while this one is still being played: what has been paid for
    /// this one is then never paid again.
    void ResumeAtNextLevel();
    int CurrentScore() const { return m_CurrentScore; }
    void SetCurrentScore(int i_Score);
    int HighScore() const;

    /// Final failures in this session. Raising it counts one attempt in the stored totals.
    int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
    void SetGameOverSessionAttempts(int i_Count);
    /// Wins in this session. Raising it counts one win in the stored total.
    int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
    void SetGameWonSessionAttempts(int i_Count);
    /// True until the session's first win or final failure.
    bool IsFirstAttempt() const { return m_IsFirstAttempt; }
    int CurrentLevelAttempts() const;
    int TotalAttempts() const;
    int TotalGameWins() const;

    int GetCollectable(eCollectableType i_CollectableType) const;
    virtual void SetCollectable(eCollectableType i_CollectableType, int i_Amount);
    void AddCollectable(eCollectableType i_CollectableType, int i_AddAmount);
    /// The amount does not go below 0: check the balance first.
    void SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount);
    virtual int CoinsAmount() const;
    virtual void SetCoinsAmount(int i_Amount);

    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool i_IsMuted);
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool i_IsMuted);
    bool IsVibrationOn() const;
    void SetIsVibrationOn(bool i_IsOn);

    int TotalVideosWatched() const;
    void SetTotalVideosWatched(int i_Count);
    int TotalInterstitialsWatched() const;
    void SetTotalInterstitialsWatched(int i_Count);

    /// Deletes every stored key, those of other systems too.
    void ClearPlayerPrefs();
    /// Shows the folder of the stored values.
    void OpenPersistentPath() const;

    int ExecutionOrder() const override { return eExecutionOrder::StorageManager; }

protected:
    void OnAwakeEvent() override;
    void OnUpdate() override;

private:
    int m_CurrentLevel = 0;
    int m_CurrentScore = 0;
    int m_GameOverSessionAttempts = 0;
    int m_GameWonSessionAttempts = 0;
    bool m_IsFirstAttempt = true;
    float m_CoolDownTimer = 0; ///< seconds since the cool-down's last tick
};

} // namespace Cellblock
