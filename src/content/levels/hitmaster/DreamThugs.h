#pragma once

#include "framework/Game.h"

namespace Cellblock {

class HitMasterEnemy;

/// The thugs of the dream fight, each waiting at a point of the camera path until the fight comes to him.
namespace DreamThugs {

/// The walks a thug draws from when he sets off: a swagger, a lumber and a stalk.
inline constexpr int k_WalkCount = 3;

/// A thug of that outfit, below the point, at a position in the point's own space, facing the yaw. He carries a club,
/// glows faintly, comes on at a walking pace and strikes a metre short of the player.
HitMasterEnemy& AddThug(SceneObject& i_Point, std::string_view i_Outfit, Vec3 i_Position, float i_Yaw);

} // namespace DreamThugs
} // namespace Cellblock
