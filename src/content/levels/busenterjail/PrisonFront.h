#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The outer wall with its towers and its gate, whose leaves are the objects "GateLeft" and "GateRight". Shut, both are
/// at their parent's origin.
SceneObject& AddOuterWall(SceneObject& i_Parent);

/// The forecourt, laid out like a hotel's.
void AddForecourt(SceneObject& i_Parent);

/// The jail's front and its entrance hall. The animator opens the doors on the bool "OpenDoors", and drops the bars
/// across the doorway on k_LockUp.
Animator& AddJail(SceneObject& i_Parent);
inline constexpr const char* k_LockUp = "LockUp";

} // namespace Cellblock
