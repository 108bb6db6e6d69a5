#pragma once

#include "framework/Game.h"

namespace Cellblock {

class DeathChair;
class DeathChairHandLock;
class DeathChairHelmet;

// The moving parts of the electric chair, which the rules tint, shake, swing, break and throw.

/// The wall box, its swinging door, its shuffled cables and the legend of those to cut, at the middle of its back.
void AddPowerBox(DeathChair& io_Level, Vec3 i_Position);
/// A cuff and padlock round a wrist on the chair's arm rest.
DeathChairHandLock& AddHandLock(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw);
/// The helmet and the lightning that it gives off in a shock.
DeathChairHelmet& AddHelmet(SceneObject& i_Parent);

} // namespace Cellblock
