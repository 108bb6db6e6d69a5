#pragma once

#include "content/sets/Canteen.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The canteen's kitchen, in the room behind its serving counter, which is open to the counter on the north. A
/// conveyor runs along x near the south wall, from a hatch in the east wall to one in the west, carrying food
/// westwards; the cook stands on its north side by the cleaver, facing -z. Stove, fridge and shelves line the south
/// wall, and the door out is in the west wall. Build the canteen beside it, without its bare servery.
///
///   [counter]  - - - - - - - - - - - - - - -   <- the canteen beyond
///   door             the cook
///      ==hatch=======conveyor========hatch==
///      shelves  fridge  hood/stove  sink  shelves
struct Kitchen {
    static constexpr Rect k_Floor = Canteen::k_Kitchen; ///< as (x, z)
    static constexpr float k_WallHeight = 7; ///< metres: taller than a camera that looks in over the belt stands

    static constexpr float k_BeltZ = -5.2f, k_BeltTop = 1.0f, k_BeltWidth = 0.7f; ///< metres
    static constexpr float k_BeltWest = k_Floor.Min.x, k_BeltEast = k_Floor.Max.x; ///< x of its ends, in the hatches

    // Places on the floor.
    static constexpr Vec3 k_Door{k_Floor.Min.x, 0, -2.6f}; ///< the middle of the west doorway
    static constexpr Vec3 k_InsideDoor{k_Floor.Min.x + 0.9f, 0, -2.6f}; ///< facing +x
    static constexpr Vec3 k_OutsideDoor{k_Floor.Min.x - 1.6f, 0, -2.6f};
    static constexpr Vec3 k_Cleaver{-1, k_BeltTop, k_BeltZ}; ///< where a cleaver over the belt comes down
    static constexpr Vec3 k_AtBelt{-1.9f, 0, -4.35f}; ///< where the cook stands, facing -z, downstream of the cleaver

    SceneObject& Root;
    /// Runs at the speed SetBeltSpeed gives it.
    SceneObject& Belt;
    /// The door in the west wall, which opens on "IsOpen".
    Animator& Door;
    SceneObject& PillBottle;
};

/// Builds the kitchen in the canteen's kitchen room. For a camera that looks in from the south, at the counter, its
/// south wall is low, with nothing hung on it.
Kitchen BuildKitchen(SceneObject& i_Parent, bool i_IsBackLow = false);

/// The belt's speed in metres a second along +x (negative runs it west, as the food goes); 0 stops it.
void SetBeltSpeed(const Kitchen& i_Kitchen, float i_Speed);

} // namespace Cellblock
