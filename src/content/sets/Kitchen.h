#pragma once

#include "content/kit/Cameras.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The canteen's kitchen, behind its serving counter. Its south side is open: the counter and the hall in front of it
/// are the canteen's. A conveyor runs along x through its middle, on a steel counter, from a hatch in the west wall to
/// one in the east; the cook stands on its south side, facing +z. The stove, fridge and shelves line the north wall,
/// and the door out is in the west wall.
///
///      shelves  fridge  hood/stove  sink  shelves
///      ==hatch=========conveyor==========hatch==
///   door            the cook
///      - - - - - - serving counter - - - - - -      <- the canteen beyond
struct Kitchen {
    static constexpr Rect k_Floor{{-5, 0.2f}, {5, 8}}; ///< where one can walk, as (x, z)
    static constexpr float k_ServingLine = 0; ///< z: the kitchen floor ends here, under the serving counter
    static constexpr float k_WallHeight = 7; ///< metres: taller than a camera over the counter stands

    static constexpr float k_BeltZ = 3.7f, k_BeltTop = 1.0f, k_BeltWidth = 0.7f; ///< metres
    static constexpr float k_BeltWest = -5, k_BeltEast = 5; ///< x of its ends, in the hatches

    // Places on the floor.
    static constexpr Vec3 k_Door{-5, 0, 2.1f}; ///< the middle of the west doorway
    static constexpr Vec3 k_InsideDoor{-4.1f, 0, 2.1f}; ///< facing +x
    static constexpr Vec3 k_OutsideDoor{-6.6f, 0, 2.1f};
    static constexpr Vec3 k_AtBelt{0, 0, 2.95f}; ///< where the cook stands, facing +z

    SceneObject& Root;
    /// Runs at the speed SetBeltSpeed gives it, along +x.
    SceneObject& Belt;
    /// The door in the west wall, which opens on "IsOpen".
    Animator& Door;
    SceneObject& PillBottle;
};

/// Builds the kitchen. Without the canteen in front of it, give it an apron: a floor and a counter where the hall
/// would be, for a camera that looks in over the counter.
Kitchen BuildKitchen(SceneObject& i_Parent, bool i_WithApron = false);

/// The belt's speed in metres a second along +x; 0 stops it.
void SetBeltSpeed(const Kitchen& i_Kitchen, float i_Speed);

} // namespace Cellblock
