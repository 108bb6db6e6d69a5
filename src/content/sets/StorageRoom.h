#pragma once

#include "content/kit/Model.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The storage room off the yard: shelves of stock and stacks of crates, the guard's desk with its computer against
/// the back wall, and the keypad beside the steel door to the stores. The player comes in from the south, where the
/// wall is a low one; the door leads north, out of sight.
///
///     shelves   [PC]    keypad  [door]
///     shelves   chair                   crates
///     crates                    pallet
///     ------------ low wall ------------
struct StorageRoom {
    static constexpr Rect k_Floor{{-4, -4.5f}, {4, 4}};
    static constexpr float k_DoorX = 3.05f; ///< the middle of the doorway in the back wall
    static constexpr float k_DoorWidth = 1.3f;

    /// The middle of the computer's screen, which faces -z.
    static constexpr Vec3 k_Screen{0.7f, 1.5f, 3.66f};
    static constexpr Vec2 k_ScreenSize{1.05f, 0.72f};
    /// The middle of the keypad's face, on the back wall beside the door.
    static constexpr Vec3 k_Keypad{1.9f, 1.4f, 3.85f};

    // Places on the floor.
    static constexpr Vec3 k_Start{-1.6f, 0, -3.2f};
    static constexpr Vec3 k_Chair{-0.45f, 0, 2.55f}; ///< the guard's seat beside his desk
    static constexpr Vec3 k_BeforeKeypad{1.85f, 0, 3.15f};
    static constexpr Vec3 k_BeyondDoor{k_DoorX, 0, 7}; ///< out of sight

    SceneObject& Root;
    Animator& Door; ///< swings open on the bool "IsOpen"
};

StorageRoom BuildStorageRoom(SceneObject& i_Parent);

} // namespace Cellblock
