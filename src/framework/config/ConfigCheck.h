#pragma once

#include "framework/config/GameConstants.h"

#include <functional>
#include <span>
#include <string>

namespace Cellblock {

class GameConfig;

/// Throws a `LaunchError` that names the file and the field if the configuration, with its templates filled in, could
/// leave the player stuck.
void CheckGameConfig(const GameConfig& i_Config);

/// Something that each kind of the day table must have besides its template.
struct LevelNeed {
    std::string What; ///< as the error names it: "screen" gives "there is no screen for SortPocket"
    std::function<bool(GameConstants::eMiniGameType)> IsMet;
};

/// Throws a `LaunchError` for the first mission of the day table whose kind has no template or lacks one of the needs,
/// or one of those that the program has added.
void CheckLevelNeeds(const GameConfig& i_Config, std::span<const LevelNeed> i_Needs);

/// Adds a need to every later `CheckLevelNeeds` of the process, as the tests add a scripted player.
void AddLevelNeed(LevelNeed i_Need);

} // namespace Cellblock
