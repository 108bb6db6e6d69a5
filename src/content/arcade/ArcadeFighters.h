#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ArcadeMachineEnemySpawner;
class ArcadeMachinePlayerController;

inline constexpr float k_ArcadeReach = 1.75f; ///< metres from the player within which his strikes land

/// The player's spot, at the stage's origin.
ArcadeMachinePlayerController& AddArcadePlayer(SceneObject& i_Stage);
/// Sends the prison's staff at him along the stage's x axis.
ArcadeMachineEnemySpawner& AddArcadeEnemies(SceneObject& i_Stage);

} // namespace Cellblock
