#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Where things stand in the opening level, in metres. The bus drives along +z, and turns right to park.
///
///                 [========= jail ==== door ====]
///                                      |  |
///                          .-> [bus]   carpet
///                          |     stop -'
///                 === wall gate ===================   z = 0
///                          |
///                        road
///                       skyline
namespace ArrivalLayout {

inline constexpr float k_RoadX = -10, k_RoadHalfWidth = 3.4f;
inline constexpr float k_YardHalfWidth = 34;
inline constexpr Vec3 k_Gate{k_RoadX, 0, 0};
inline constexpr Vec3 k_BusStart{k_RoadX, 0, -50};
inline constexpr Vec3 k_BusParked{-5.5f, 0, 16}; ///< facing +x
inline constexpr Vec3 k_CheckStop{-3.75f, 0, 12.2f};
inline constexpr Vec3 k_JailDoor{1.1f, 0, 30};
inline constexpr float k_JailDoorWidth = 4.6f;

} // namespace ArrivalLayout

} // namespace Cellblock
