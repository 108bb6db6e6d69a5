#pragma once

namespace Cellblock {

/// Decides at each level load whether an interstitial is due: after so many wins or losses, or after a cool-down.
class InterstitialHandler final {
public:
    enum class InterstitialType { LevelFailed, LevelCompleted, TimeBased };

    void TryShowInterstitial(InterstitialType i_InterstitialType);

    /// The levels of that kind still to go, refilled from the remote setting once spent; 0 for `TimeBased`.
    int GetInterstitialCounter(InterstitialType i_Type);
    void SetInterstitialCounter(InterstitialType i_Type, int i_Value);
    void DecreaseInterstitialCounter(InterstitialType i_Type);
    bool IsInterstitialRemoteCounterPositive(InterstitialType i_Type) const;
    bool IsInterstitialRemoteLevelFailedCounterPositive() const {
        return IsInterstitialRemoteCounterPositive(InterstitialType::LevelFailed);
    }
    bool IsInterstitialRemoteLevelCompletedCounterPositive() const {
        return IsInterstitialRemoteCounterPositive(InterstitialType::LevelCompleted);
    }
    bool IsInterstitialCoolDownSatisfied() const;

private:
    static constexpr int k_Spent = -1;

    void countLevel(InterstitialType i_Type);

    int m_InterstitialLevelFailedCounter = k_Spent;
    int m_InterstitialLevelCompleteCounter = k_Spent;
    bool m_IsInterstitialPendingToShow = false; ///< one is owed, and no level counts until it is shown
};

} // namespace Cellblock
