#pragma once

#include "framework/Game.h"

namespace Cellblock {

class HitMasterEnemy;

/// The thugs of the dream fight, each waiting at a point of the camera path until the fight comes to him.
namespace DreamThugs {

/// The walks a thug draws from when he sets off: a swagger, a lumber and a stalk.
inline constexpr int k_WalkCount = 3;

/// How a thug comes on. Those of one point differ, so that they reach the player one at a time and do not walk into
/// one another on the way.
struct Pace {
    float Speed = 1.1f; ///< metres a second
    float Reach = 1.05f; ///< metres from the player at which he stops to strike
};

/// A thug of that outfit, below the point, at a position in the point's own space, facing the yaw. He carries a club,
/// glows faintly and comes on at his pace. Once down, he goes up in a puff of stars before the walk to the next point
/// can pass through him.
HitMasterEnemy& AddThug(SceneObject& i_Point, std::string_view i_Outfit, Vec3 i_Position, float i_Yaw, Pace i_Pace);

} // namespace DreamThugs
} // namespace Cellblock
