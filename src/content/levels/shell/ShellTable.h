#pragma once

#include "framework/Game.h"

namespace Cellblock {

class GreenMiniGameController;
class Marker;
class PlayerMoveController;
class ShellMiniGame;

/// The shell table: a card table with three cups and the ball, the dealer on a crate behind it, a few onlookers, the
/// table's own yellow marker for free play, and the zone about it. Built below the parent at a place on the ground, its
/// front (where the player sits down) towards the yaw's -z.
struct ShellTable {
    SceneObject& Root;
    ShellMiniGame& Part;
    Marker& FreePlayMarker;
};
ShellTable AddShellTable(SceneObject& i_Parent, Vec3 i_At, float i_Yaw = 0);

/// The mission of the table: a green marker at `i_Marker` in the parent's space, whose three rounds are won when the
/// wins are at least the losses. It must be switched on only on the day that plays it.
GreenMiniGameController& AddShellMission(SceneObject& i_Parent, const ShellTable& i_Table, Vec3 i_Marker,
                                         Ref<PlayerMoveController> i_Player);

} // namespace Cellblock
