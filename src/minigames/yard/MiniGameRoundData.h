#pragma once

namespace Cellblock {

/// The rounds of a yard game that a green marker starts. It is won once all are played, when the wins are at least the
/// losses: a tie wins.
struct MiniGameRoundData {
    int RoundAmount = 3;
    int WinAmount = 0;
    int LoseAmount = 0;
    bool IsWork = false; ///< the game runs as a green mission

    bool IsCompleted() const { return WinAmount + LoseAmount >= RoundAmount; }
    bool IsWin() const { return WinAmount >= LoseAmount; }
    bool IsLose() const { return WinAmount < LoseAmount; }
    /// Starts the count again; the number of rounds and the flag stay.
    void Reset() { WinAmount = LoseAmount = 0; }
};

} // namespace Cellblock
