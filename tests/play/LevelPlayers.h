#pragma once

#include "framework/config/GameConstants.h"
#include "support/Finger.h"

#include <span>

namespace Cellblock {

/// Plays a level by touch. It looks at the level as it is now, does the next thing (a tap, a walk, a whole puzzle, or
/// nothing) and returns; it is called again and again, and is stopped wherever it is when the level ends or a video or
/// a popup comes up. So it keeps no memory, and can take over a level in any state.
using LevelScript = Engine::Routine (*)(Engine::Finger& i_Finger);

/// The scripted player of a kind, from which the playthrough, the random touches, the benchmark and the pictures work.
struct LevelPlayer {
    GameConstants::eMiniGameType Kind;
    LevelScript Win;
    LevelScript Lose = nullptr; ///< for a level that can be lost
};

/// Registers a scripted player, as a constant at the end of its file:
///
///     const RegisteredPlayer k_Player{GameConstants::eMiniGameType::SortPocket, WinSortPocket};
///
/// Every launch in the tests then refuses a day table that names a kind without one.
struct RegisteredPlayer {
    RegisteredPlayer(GameConstants::eMiniGameType i_Kind, LevelScript i_Win, LevelScript i_Lose = nullptr);
};

/// Registers the scripted player of the free-run levels about a kind, as a constant at the end of its file. The
/// player of `FreeRunV2` hands over to it.
struct RegisteredFreeRunPlayer {
    RegisteredFreeRunPlayer(GameConstants::eMiniGameType i_About, LevelScript i_Win, LevelScript i_Lose = nullptr);
};

/// The registered players, by kind.
std::span<const LevelPlayer> LevelPlayers();
/// Throws for a kind that has no player.
const LevelPlayer& LevelPlayerOf(GameConstants::eMiniGameType i_Kind);
/// The player of free-run levels about that kind. Throws for a kind that has none.
const LevelPlayer& FreeRunPlayerOf(GameConstants::eMiniGameType i_About);

} // namespace Cellblock
