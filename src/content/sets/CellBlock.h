#pragma once

#include "content/kit/Cameras.h"

namespace Cellblock {

/// A wing of cells along x, with the wall phone, that turns north at x = 0 into a long hallway of cells ending at a
/// steel door. Nothing tall stands between the player and a camera that looks along +z.
///
///                            [ guard room ]
///                          cells |  :  | cells
///        yard              cells |  :  | cells
///      cell, his cell, cell, phone  :  camera
///      ------------- wing ----------+------- |
///      ============ railing ================ |
///                  day room
struct CellBlock {
    // Where one can walk, as (x, z).
    static constexpr Rect k_Wing{{-18.5f, -4.5f}, {6.5f, 0}};
    static constexpr Rect k_Hallway{{-2.5f, 0}, {2.5f, 24}}; ///< clear of props for 1.9 m to each side
    static constexpr Rect k_GuardRoom{{-4, 24.24f}, {4, 30}}; ///< the middle of its back wall is free for a desk

    static constexpr Shot k_Follow{.Pitch = 47, .Distance = 9.5f, .Lift = 1.2f};

    // Places on the floor.
    static constexpr Vec3 k_InCell{-12.3f, 0, 1.7f};
    static constexpr Vec3 k_OutsideCell{-12.3f, 0, -2};
    static constexpr Vec3 k_AtPhone{-4.5f, 0, -0.95f}; ///< facing +z
    static constexpr Vec3 k_Turn{0, 0, -2.2f};
    static constexpr Vec3 k_UnderCamera{3.6f, 0, -1}; ///< facing +z
    static constexpr Vec3 k_SmokingSpot{0.1f, 0, -2.3f}; ///< in view of the whole hallway
    static constexpr Vec3 k_AtExit{0, 0, 22.9f}; ///< facing +z
    static constexpr Vec3 k_BeyondExit{0, 0, 26.5f};

    // Places on walls that face -z.
    static constexpr Vec3 k_Phone{-4.5f, 1.35f, 0};
    static constexpr Vec3 k_SecurityCamera{3.6f, 2.4f, 0};

    SceneObject& Root;
    UniversalMainCameraController& Zones; ///< "InCell", "InPhone" and "HallwayTurn", all following the player
    SceneObject& CellDoor; ///< a BasicRoomDoor, which slides open for the player
    SceneObject& Phone;
    SceneObject& Handset; ///< a child of the phone
    SceneObject& SecurityCamera; ///< deactivate it to put another in its place
    SceneObject& ExitDoor; ///< shut; it opens by turning to a yaw of -100
    SceneObject& Inmates; ///< onlookers in other cells; deactivate them where a level brings a crowd of its own
};

/// Without the guard room, its place beyond the exit door is left for a room of the level's own.
CellBlock BuildCellBlock(SceneObject& i_Parent, bool i_WithGuardRoom = true);

} // namespace Cellblock
