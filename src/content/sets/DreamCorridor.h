#pragma once

#include "content/kit/Model.h"
#include "engine/animation/Animator.h"

namespace Cellblock {

/// The corridor of the dreamer's nightmare, running along +z and seen from inside, at eye height: a violet hall whose
/// walls lean, on a chequered floor, with giant clocks and doors floating loose, stars on the vault, his own bunk
/// adrift near the start, and a glowing door at the far end.
///
///      [ DOOR ]                      z = k_EndZ
///   clock      door                 door  clock
///   door       clock       ...      bunk
///      start: z = 0, looking along +z
struct DreamCorridor {
    static constexpr float k_HalfWidth = 2.3f; ///< metres either side of x = 0, at the floor
    static constexpr float k_StartZ = -4, k_EndZ = 38; ///< the walls at the two ends
    static constexpr float k_Height = 5; ///< metres up to the vault, which fills the top of a long screen

    SceneObject& Root;
    Animator& ExitDoor; ///< in the end wall; it swings open on the bool "IsOpen"
};

DreamCorridor BuildDreamCorridor(SceneObject& i_Parent);

} // namespace Cellblock
