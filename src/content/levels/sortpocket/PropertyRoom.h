#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The intake's property room, which runs along +z: a waiting area, a metal detector, and the desk at the far end.
namespace PropertyRoom {

inline constexpr Rect k_Desk{{-1.2f, 0}, {1.2f, 1.4f}}; ///< on the floor
inline constexpr float k_DeskHeight = 0.62f; ///< metres
inline constexpr Vec3 k_Entrance{0, 0, -5.6f};

void Build(SceneObject& i_Root);

} // namespace PropertyRoom

} // namespace Cellblock
