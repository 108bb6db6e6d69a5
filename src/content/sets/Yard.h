#pragma once

#include "content/kit/Cameras.h"

namespace Cellblock {

/// The exercise yard, seen from the south: a wall with watchtowers to the north, fences to the east and west with
/// fields beyond, and the gym's door in the low south wall. Nothing tall stands south of what a level plays.
///
///        [sneak corner]     bleachers      weights  [booth]
///                            (ring)      picnic tables
///     targets ... targets                   court + hoop
///          machine                        bleachers
///       backstop [plate]                  picnic tables
///     [booth]             ======= gym door =======
struct Yard {
    static constexpr Rect k_Grounds{{-24, -6}, {20, 32}}; ///< inside the wall and fences

    // Kept clear for the levels.
    static constexpr Rect k_BaseballField{{-21, 5}, {-5, 19}}; ///< where the batted balls and the targets go
    static constexpr Rect k_Ring{{-3, 13}, {7, 21}}; ///< where the fight and its crowd are
    static constexpr Rect k_SneakCorner{{-23.5f, 21}, {-8, 31.5f}}; ///< room for four stages with cover

    static constexpr Shot k_Follow{.Pitch = 40, .Distance = 11, .Lift = 1.2f};

    // Places on the ground.
    static constexpr Vec3 k_AtGymDoor{2, 0, -4.2f}; ///< facing +z
    static constexpr Vec3 k_Plate{-13, 0, -1}; ///< the batter faces +z
    static constexpr Vec3 k_RingMiddle{2, 0, 16.5f};
    static constexpr Vec3 k_RingBleachers{2, 0, 21.8f}; ///< the front of the seats, which face -z

    SceneObject& Root;
    UniversalMainCameraController& Zones; ///< its default follows the player
};

Yard BuildYard(SceneObject& i_Parent);

} // namespace Cellblock
