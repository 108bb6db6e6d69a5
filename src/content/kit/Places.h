#pragma once

#include "minigame/world/TriggerGameObject.h"

#include <optional>
#include <vector>

namespace Cellblock {

// The invisible parts of a level. Positions are in the parent's space, and a yaw of 0 faces +z.

/// A place to stand, and the way to face there. It also serves as a path of one point.
SceneObject& AddPoint(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw = 0);

/// A path for a scripted walk, without the place where the walker starts. The last point faces the yaw; without one,
/// along the last leg.
SceneObject& AddPath(SceneObject& i_Parent, std::string i_Name, const std::vector<Vec3>& i_Points,
                     std::optional<float> i_FinalYaw = {});

/// A box, standing on the position, that reports the player (or another `m_Target`). Rays pass through it.
TriggerGameObject& AddTriggerBox(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, Vec3 i_Size,
                                 float i_Yaw = 0);

} // namespace Cellblock
