#pragma once

#include "content/kit/Model.h"

namespace Cellblock {

/// The warehouse behind the storage room: two belts run across it from hatch to hatch under the rails of a claw
/// machine, whose console stands before them to the south. A pneumatic tube from the ceiling ends over a packing
/// table beside the console. The south wall is a low one.
///
///     ========= rail ==========
///     hatch ]  belt   [ hatch
///     hatch ]  belt   [ hatch
///     ========= rail ==========
///           [console]   table
///     --------- low wall ---------
struct Warehouse {
    static constexpr Rect k_Floor{{-5, -4.5f}, {5, 5}};
    static constexpr float k_BeltHeight = 0.75f; ///< metres, to the running surface
    static constexpr float k_BeltEnd = 4.4f; ///< metres from the middle to either end, along x
    static constexpr float k_BeltWidth = 0.9f;
    static constexpr float k_BeltZ[2] = {1.7f, 3.1f};
    static constexpr float k_RailHeight = 3.4f; ///< the carriage's
    static constexpr Vec3 k_Gantry{0, k_RailHeight, 2.4f}; ///< the middle of the space over which the carriage runs

    static constexpr Vec3 k_Console{0, 0, -0.8f}; ///< the foot of its front, which faces -z
    static constexpr float k_ConsoleHeight = 1; ///< metres, to its top
    static constexpr Vec3 k_Table{2.4f, 0, -1.1f};
    static constexpr float k_TableHeight = 0.75f;

    static constexpr Vec3 k_Start{-2.8f, 0, -3.3f};
    static constexpr Vec3 k_AtConsole{0, 0, -1.6f};

    SceneObject& Root;
};

Warehouse BuildWarehouse(SceneObject& i_Parent);

} // namespace Cellblock
