#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where the middle joint and the end of a two-part limb lie.
struct LimbSolution {
    Vec3 Middle{0};
    Vec3 End{0}; ///< the target, or the nearest point to it that the limb reaches
    Vec3 Hinge{1, 0, 0}; ///< the unit axis of the middle joint: bend direction x limb direction
};

/// Reaches from `i_Root` for `i_Target`, with the middle joint sticking out along the direction `i_Bend`.
LimbSolution SolveLimb(Vec3 i_Root, float i_UpperLength, float i_LowerLength, Vec3 i_Target, Vec3 i_Bend);

} // namespace Engine
