#pragma once

#include "content/sets/CellBlock.h"
#include "engine/animation/Animator.h"

namespace Cellblock {

/// The classroom beyond the cell block's exit door, in place of its guard room: three rows of desks that face the
/// blackboard on the north wall, and the teacher's desk before it. The middle desk of the back row is the player's,
/// with a neighbour's desk on each side. The camera looks along +z over the player's shoulders at the teacher.
///
///        blackboard  clock
///      globe [teacher] apple
///      desk   desk   desk     side door
///      desk   desk   desk      <- the neighbours and the player
///          exit door
struct Classroom {
    static constexpr float k_RowZ[] = {27.6f, 26.2f}; ///< front row first
    static constexpr float k_ColumnX[] = {-1.6f, 0, 1.6f};
    static constexpr float k_ChairBehind = 0.55f; ///< metres from a desk's middle back to its chair's
    static constexpr float k_SeatBehind = 0.25f; ///< metres from a desk's middle back to the figure seated at it

    // Places on the floor.
    static constexpr Vec3 k_Teacher{0.9f, 0, 29.2f}; ///< facing -z
    static constexpr Vec3 k_AtDoor{0, 0, 24.9f};
    static constexpr Vec3 k_Marker{-0.9f, 0, 25.1f};
    /// The middle of the side door in the east wall, which swings out into the window corridor.
    static constexpr Vec3 k_SideDoor{CellBlock::k_GuardRoom.Max.x + 0.12f, 0, 28.9f};
    static constexpr float k_SideDoorWidth = 1.4f;

    SceneObject& Root;
    Animator& SideDoor; ///< it opens on the bool "IsOpen"
};

/// Where the figure seated at that desk stands, facing +z; row 0 is the front one, column 0 the west one.
Vec3 ClassroomSeat(int i_Row, int i_Column);

/// Builds the classroom where the cell block's guard room would be; build the cell block without it.
Classroom BuildClassroom(SceneObject& i_Parent);

} // namespace Cellblock
