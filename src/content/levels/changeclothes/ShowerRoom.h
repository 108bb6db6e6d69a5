#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The intake's clothing issue and, through a door at z = 0, its shower.
namespace ShowerRoom {

inline constexpr Vec3 k_Start{0.6f, 0, -4.4f};
inline constexpr Vec3 k_Door{-1.6f, 0, 0};
inline constexpr Vec3 k_WashingPlace{0, 0, 5.2f};
inline constexpr Vec3 k_Tub{1.15f, 0, 6.55f};
inline constexpr float k_HalfWidth = 3; ///< metres from x = 0 to each side wall, which is tall

void Build(SceneObject& i_Parent);

} // namespace ShowerRoom

} // namespace Cellblock
