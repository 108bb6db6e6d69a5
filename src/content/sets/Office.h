#pragma once

#include "content/kit/Model.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The office of the office wing: the warden's big-screened PC on a desk against the back wall, filing cabinets, a
/// safe, a water cooler, a wall clock and a notice board. Doors lead out to the west and to the east, where the
/// corridor to the outer door begins. A doll's house for a camera that looks along +z: its south wall is a low one.
///
///          board   clock  [ PC ]  shelf
///   cabinets          desk              safe
///   west door                          east door
///      plant    cooler              bin
///      ------------- low wall -------------
struct Office {
    static constexpr Rect k_Floor{{-4, -2.5f}, {4, 3.5f}};
    static constexpr float k_DoorZ = 0.5f; ///< the middle of both doorways

    /// The middle of the PC's screen, which faces -z: 1.3 m wide and 0.9 m high.
    static constexpr Vec3 k_Screen{0, 1.45f, 3.08f};
    static constexpr Vec2 k_ScreenSize{1.3f, 0.9f};

    // Places on the floor.
    static constexpr Vec3 k_Start{2.9f, 0, -1.3f}; ///< in from the east door
    static constexpr Vec3 k_BeforePC{-0.5f, 0, 1.6f}; ///< where the walk to the PC ends
    static constexpr Vec3 k_AtKeyboard{-1.2f, 0, 2.35f}; ///< beside the desk, out of the screen's close view
    static constexpr Vec3 k_WestOutside{-8.5f, 0, k_DoorZ}; ///< beyond the west door, out of sight
    static constexpr Vec3 k_EastOutside{8.5f, 0, k_DoorZ}; ///< beyond the east door, out of sight

    SceneObject& Root;
    Animator& WestDoor; ///< they swing open on the bool "IsOpen"
    Animator& EastDoor;
};

Office BuildOffice(SceneObject& i_Parent);

} // namespace Cellblock
