#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The office wing's mail room. The sorting desk runs along x before the pigeonholes on the north wall; the sorter
/// stands behind it facing -z, towards the camera, with the pile before him, the out tray to the west and the
/// shredder to the east. A door in each side wall leads to the wing's corridor, where the guards wait. The camera
/// looks in from the south, over a low south wall.
///
///        pigeonholes    clock   pigeonholes
///   sacks            the sorter          trolley
///   door   tray  [pile]  desk   shredder   door
///                 ...the way in...
struct MailRoom {
    static constexpr Rect k_Floor{{-4.2f, -9}, {4.2f, 3.2f}}; ///< as (x, z)
    static constexpr float k_WallHeight = 7; ///< metres: taller than the cameras stand

    static constexpr float k_DeskTop = 0.92f; ///< metres
    static constexpr float k_DeskZ = 0.55f, k_DeskDepth = 0.8f, k_DeskWidth = 2.3f; ///< metres
    static constexpr float k_DoorZ = -1.6f; ///< of the doors in the side walls

    // Places.
    static constexpr Vec3 k_Pile{0.25f, k_DeskTop, k_DeskZ}; ///< the middle of the feeder's top
    static constexpr Vec3 k_Tray{-0.85f, k_DeskTop, k_DeskZ}; ///< the middle of the out tray's floor
    static constexpr Vec3 k_Shredder{1.5f, 0, k_DeskZ}; ///< on the floor, past the desk's east end
    static constexpr Vec3 k_Sorter{0.25f, 0, 1.28f}; ///< where the sorter stands, facing -z
    static constexpr Vec3 k_Entrance{0.4f, 0, -6.2f}; ///< where one comes in, facing +z
    static constexpr Vec3 k_WestDoor{k_Floor.Min.x, 0, k_DoorZ}, k_EastDoor{k_Floor.Max.x, 0, k_DoorZ};

    SceneObject& Root;
    Animator& WestDoor; ///< they open on the bool "IsOpen"
    Animator& EastDoor;
};

MailRoom BuildMailRoom(SceneObject& i_Parent);

} // namespace Cellblock
