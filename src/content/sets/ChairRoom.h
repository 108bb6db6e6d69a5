#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The room of the electric chair, seen from the south. The chair stands on its mat in the middle of the floor with
/// its back to the north wall; the wall box that feeds it hangs to the west of it, the control desk stands against the
/// west wall, the witnesses' benches face the chair from the east beside the viewing window, and the way out is the
/// doorway at the front of the east wall.
///
///       HIGH VOLTAGE             HIGH VOLTAGE
///        [box]    chair    [window]
///      desk        mat        benches
///                              door ->
struct ChairRoom {
    static constexpr Rect k_Area{{-3.6f, -6}, {3.6f, 4.4f}};
    static constexpr float k_SeatHeight = 0.5f; ///< metres, to the top of the cushion
    static constexpr float k_ArmHeight = 0.78f; ///< metres, to the top of the arm rests
    static constexpr float k_ArmApart = 0.46f; ///< metres from the middle to each arm rest's
    /// The middle of the seat, on the floor; the chair faces -z.
    static constexpr Vec3 k_Chair{0.3f, 0, 2.2f};
    /// The middle of the wall box's back, on the north wall; it faces -z.
    static constexpr Vec3 k_PowerBox{-2.1f, 1.55f, k_Area.Max.y};
    /// The middle of the doorway in the east wall, on the floor.
    static constexpr Vec3 k_Door{k_Area.Max.x, 0, -1.2f};

    SceneObject& Root;
};

ChairRoom BuildChairRoom(SceneObject& i_Parent);

} // namespace Cellblock
