#pragma once

#include "content/kit/Cameras.h"

namespace Cellblock {

/// The canteen, seen from the kitchen side of its serving counter. The counter runs along x at the south end of the
/// hall, with low walls from its ends to the side walls; the line of prisoners forms before it, coming from the west,
/// and leaves by the east door. The hall has long tables with benches, the one in its north-east being Big Tony's.
/// Behind the counter lies the kitchen, where whoever serves stands.
///
///        menu board          clock
///      table    table     [Tony's table]
///      table    table       table
///   west door    line ->  [counter]     -> east door
///   ------------      server        ------------
///                 (the kitchen)
struct Canteen {
    // Where one can walk, as (x, z).
    static constexpr Rect k_Hall{{-6.5f, 0.8f}, {6.5f, 10.5f}};
    /// Behind the counter, open to it: the kitchen's room. A canteen built without a kitchen puts a bare servery here,
    /// with a floor, walls, shelves and a shut door at its back; the camera over the counter sees its floor.
    static constexpr Rect k_Kitchen{{-6.5f, -7.5f}, {6.5f, 0.8f}};

    // The counter, and what stands on it.
    static constexpr float k_CounterTop = 0.95f; ///< metres
    static constexpr Rect k_Counter{{-2.5f, -0.4f}, {2.5f, 0.8f}};
    static constexpr float k_DishRow = 0.42f; ///< z of the row of dishes, on the far half of the counter
    static constexpr float k_DishX[] = {-1.6f, -0.8f, 0, 0.8f, 1.6f};
    static constexpr float k_SauceRow = -0.12f; ///< z of the sauces and the button, on the near half
    static constexpr float k_SauceX[] = {-1.1f, -0.5f, 0.1f};
    static constexpr Vec3 k_NextButton{1.2f, k_CounterTop, k_SauceRow};

    // Places on the floor; people face -z unless said otherwise.
    static constexpr Vec3 k_AtCounter{0, 0, 1.45f}; ///< where the served prisoner stands
    static constexpr Vec3 k_LineStart{-1.25f, 0, 1.85f}; ///< the next in line, facing +x; the rest stand behind him
    static constexpr Vec3 k_LineStep{-0.85f, 0, 0.3f};
    static constexpr Vec3 k_EastDoor{6.5f, 0, 2.8f}; ///< the middle of the doorway out
    static constexpr Vec3 k_WestDoor{-6.5f, 0, 2.8f};
    static constexpr Vec3 k_Serving{-1.5f, 0, -1}; ///< where the server stands, facing +z, clear of the view
    /// Big Tony's table, lengthwise along x; he sits on its far bench, facing -z.
    static constexpr Vec3 k_TonysTable{2.9f, 0, 6.2f};
    static constexpr Vec3 k_TonysSeat{3.3f, 0, 6.2f + 0.8f};
    static constexpr Vec3 k_Tables[] = {{-3.4f, 0, 4.6f}, {-3.4f, 0, 7.8f}, {0, 0, 7.8f}, {2.9f, 0, 3.9f}};

    /// Over the counter from behind the server, with the line beyond.
    static constexpr Shot k_Serve{.At = {0, k_CounterTop, 0.45f}, .Pitch = 54, .Distance = 6.4f, .Lift = 0.7f};

    SceneObject& Root;
};

/// Builds the hall and the counter, and with `i_IsBare` the bare servery behind it; a level with a kitchen builds
/// that in `k_Kitchen` instead.
Canteen BuildCanteen(SceneObject& i_Parent, bool i_IsBare = true);

} // namespace Cellblock
