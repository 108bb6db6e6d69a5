#pragma once

#include "content/kit/Model.h"
#include "engine/animation/Animator.h"

namespace Cellblock {

/// The records basement under the office wing, at night. Three rows of file shelves run north from the stairs' end, the
/// west row broken in the middle; the boiler and its pipes fill the north-west corner, the bin for old papers stands
/// by the north wall, and the loading door beside it opens onto the ramp out. A guard post with its desk keeps the
/// south-east corner. It is a doll's house for a camera that looks along +z: the south wall is a low one.
///
///      boiler  pipes     [bin]     [LOADING DOOR]
///                                          crates
///      |shelf|       |shelf|   |shelf|
///                    |     |   |     |
///      gap           |     |   |     |
///      |shelf|       |     |   |     |
///  stairs door                    guard post
///      --------------- low wall ---------------
struct RecordsBasement {
    static constexpr Rect k_Floor{{-7, 0}, {7, 18}};
    static constexpr float k_ShelfRows[] = {-3.6f, 0, 3.6f}; ///< x of the middle of each row of shelves
    static constexpr float k_ShelvesSouth = 3.4f, k_ShelvesNorth = 11.6f; ///< z of their ends
    static constexpr float k_GapSouth = 6.2f, k_GapNorth = 8.8f; ///< z of the break in the west row
    static constexpr float k_ShelfDepth = 0.6f; ///< metres

    // Places on the floor.
    static constexpr Vec3 k_Stairs{-5.8f, 0, 1.3f}; ///< just in from the stairs' door, facing +z
    static constexpr Vec3 k_Bin{0.8f, 0, 16.6f}; ///< the middle of the bin
    static constexpr Vec3 k_BeforeBin{0.8f, 0, 15.6f}; ///< where one stands to burn the papers
    static constexpr Vec3 k_LoadingDoor{4.8f, 0, 18}; ///< the middle of its doorway, in the north wall
    static constexpr float k_LoadingDoorWidth = 2; ///< metres
    static constexpr Vec3 k_BeyondLoadingDoor{4.8f, 0, 20.6f}; ///< out on the ramp
    static constexpr Vec3 k_GuardPost{5.6f, 0, 1.2f}; ///< the desk's middle

    /// Where the alarm's red lamps hang, on the walls, each facing into the room.
    static constexpr struct {
        Vec3 At;
        float Yaw;
    } k_AlarmLamps[] = {{{-2.6f, 2.55f, 18}, 0}, {{7, 2.55f, 9}, 90}, {{-7, 2.55f, 9}, -90}};

    SceneObject& Root;
    Animator& LoadingDoor; ///< swings out, to +z, on the bool "IsOpen"
};

RecordsBasement BuildRecordsBasement(SceneObject& i_Parent);

} // namespace Cellblock
