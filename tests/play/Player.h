#pragma once

#include "play/LevelPlayers.h"
#include "support/GameHarness.h"

namespace Cellblock {

/// Someone who plays the whole game by touch: each level by its row of the table, and whatever comes between them.
/// A failure names the level and the step at which it stalled, and saves a picture.
class Player final {
public:
    explicit Player(GameHarness& io_Game) : m_Game(io_Game) {}

    bool WatchesVideos = true; ///< for the multiplied rewards of the completed screens
    bool TriesToLose = false;

    /// Plays until the condition holds, for so many seconds at most. It never retries a level that it meant to win.
    [[nodiscard]] testing::AssertionResult PlayUntil(const std::function<bool()>& i_Condition, float i_Timeout = 240);
    /// Until the current level's own mini-game is in sight; from the cell, that means leaving by the door.
    [[nodiscard]] testing::AssertionResult ReachLevel();
    /// Until the current level is won or lost.
    [[nodiscard]] testing::AssertionResult EndLevel();
    /// Until the next level is the current one.
    [[nodiscard]] testing::AssertionResult WinLevel();
    /// Loses the current level, and retries it.
    [[nodiscard]] testing::AssertionResult LoseAndRetry();
    /// Wins from a state that is not of its own making, where it may be too late to save the first try.
    [[nodiscard]] testing::AssertionResult TakeOverAndWin();

private:
    LevelScript chooseScript() const;
    testing::AssertionResult failure(const std::string& i_Why) const;

    GameHarness& m_Game;
    bool m_MayRetry = false;
};

int CurrentLevel();
/// "level 6 (DangerousSmoking)"
std::string DescribeCurrentLevel();

} // namespace Cellblock
