#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

class ArcadeMachineEnemy;

/// From anywhere in the cell, asleep or awake, to the cabinet's menu.
Routine GoToArcade(Finger& i_Finger);
/// Taps a button on the cabinet's display: "ArcadePlayCoins", "ArcadePlayVideo" or "ArcadeExit".
Routine TapArcadeButton(Finger& i_Finger, std::string i_Name);
/// Strikes whoever comes within reach, until the score is reached or the game ends.
Routine BrawlUntil(Finger& i_Finger, int i_Score);
/// Walks away from the cabinet, whatever it is doing.
Routine LeaveArcade(Finger& i_Finger);

/// The standing enemy who is nearest to the player, or null.
ArcadeMachineEnemy* NearestArcadeEnemy();

} // namespace Cellblock
