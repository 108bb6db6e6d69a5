#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

class Marker;
class PlayerMoveController;

/// The player whom the joystick moves at this moment, or null.
PlayerMoveController* SteerablePlayer();

/// One frame of holding the joystick so that the player heads that way in the world. It presses first if need be.
Routine SteerAlong(Finger& i_Finger, Vec3 i_Direction);

/// Walks the player round the scenery to a point and lets go. It ends early when the game takes the control away, as
/// a marker does, and after a few seconds without headway, so that the script can look again.
Routine SteerTo(Finger& i_Finger, Vec3 i_Goal, float i_Nearness = 0.2f);

/// Closes the start hint if it is up, and steers onto the marker.
Routine WalkToMarker(Finger& i_Finger, Ref<Marker> i_Marker);

} // namespace Cellblock
