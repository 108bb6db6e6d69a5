#pragma once

#include "framework/Game.h"
#include "framework/config/GameConstants.h"

#include <span>

namespace Cellblock {

class GameConfig;
struct PrefabsData;

/// A level, registered once: the kind that the day table names, its template and its screen.
struct LevelRow {
    GameConstants::eMiniGameType Kind;
    void (*Build)(SceneObject& i_Root); ///< puts the kind's `MiniGameBase` on the root, and its world below
    const char* Screen = nullptr; ///< the screen's class, which opens when the kind loads; none for no screen
    void (*BuildScreen)(SceneObject& i_Screen) = nullptr; ///< none for a screen that another row builds
    bool IsScreenOpenedByRules = false; ///< the level's rules open the screen, later than the load
};

/// Every level, in the order in which their screens cover one another.
std::span<const LevelRow> LevelRows();

/// Throws a `LaunchError` for the first mission of the day table whose kind has no template or no screen, or lacks a
/// need that the program has added.
void CheckLevels(const GameConfig& i_Config);

/// Gives the configuration the template of every mini-game, and those that they look up in it.
void AddLevelTemplates(PrefabsData& io_Prefabs);

} // namespace Cellblock
