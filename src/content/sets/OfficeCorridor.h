#pragma once

#include "content/kit/Model.h"

#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The office wing's corridor, running east along x to the outer door. Doors in its north wall lead to the mail room,
/// the office and the staff room, for guards to burst through; beyond the outer door lies the sunlit yard. A doll's
/// house for a camera that looks along +z: its south wall is a low one.
///
///     [MAIL]  board  [OFFICE]  clock  [STAFF]  camera
///   bench   cooler     plant      bench     sign  | outer door -> yard
///   --------------------- low wall -------------------------
struct OfficeCorridor {
    static constexpr Rect k_Floor{{0, 0}, {15, 3}};
    static constexpr float k_OuterDoorZ = 1.5f; ///< the middle of the outer door, in the east wall
    static constexpr float k_SideDoors[] = {2.2f, 6.6f, 11}; ///< x of the mail room's, the office's and the staff's

    // Places on the floor.
    static constexpr Vec3 k_Start{2.2f, 0, 2.1f}; ///< just out of the mail room, facing south
    static constexpr Vec3 k_AtOuterDoor{13.2f, 0, k_OuterDoorZ};
    static constexpr Vec3 k_Outside{17.5f, 0, k_OuterDoorZ - 1.2f}; ///< in the yard, beyond the door

    SceneObject& Root;
    std::vector<Animator*> SideDoors; ///< west to east; they swing open on the bool "IsOpen"
    Animator& OuterDoor;
};

OfficeCorridor BuildOfficeCorridor(SceneObject& i_Parent);

} // namespace Cellblock
