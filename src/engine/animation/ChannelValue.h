#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Whatever a clip keys travels as a Vec4; these are for the ones that hold a rotation.

/// A quaternion's (x, y, z, w).
inline Vec4 PackRotation(Quat i_Rotation) {
    return {i_Rotation.x, i_Rotation.y, i_Rotation.z, i_Rotation.w};
}

/// The quaternion of an (x, y, z, w).
inline Quat UnpackRotation(Vec4 i_Value) {
    Quat rotation;
    rotation.x = i_Value.x;
    rotation.y = i_Value.y;
    rotation.z = i_Value.z;
    rotation.w = i_Value.w;
    return rotation;
}

/// Turns the shortest way; the factor may overshoot.
inline Vec4 MixRotations(Vec4 i_From, Vec4 i_To, float i_Factor) {
    const Vec4 to = glm::dot(i_From, i_To) < 0 ? -i_To : i_To;
    return glm::normalize(i_From + (to - i_From) * i_Factor);
}

} // namespace Engine
