#pragma once

#include "framework/util/EnumName.h"

namespace Cellblock {

/// The shapes that the player can be asked to draw.
enum class eGestureType {
    None = 999,
    Universal = 0,
    LineH,
    LineV,
    Circle,
    Square,
    V_Down,
    V_Up,
    Z,
    N,
    Bolt,
    Loop,
    Triangle,
    Right,
    Left,
    W
};
BOOST_DESCRIBE_ENUM(eGestureType, None, Universal, LineH, LineV, Circle, Square, V_Down, V_Up, Z, N, Bolt, Loop,
                    Triangle, Right, Left, W)

} // namespace Cellblock
