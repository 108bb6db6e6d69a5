#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Whether a transformation turns shapes inside out.
inline bool IsMirroring(const Mat4& i_Matrix) {
    return glm::determinant(glm::mat3(i_Matrix)) < 0;
}

/// Turns normals along with a transformation, leaving them to be normalised. It is finite at a scale of 0.
inline glm::mat3 NormalMatrix(const Mat4& i_Matrix) {
    const Vec3 x(i_Matrix[0]), y(i_Matrix[1]), z(i_Matrix[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (IsMirroring(i_Matrix) ? -1.f : 1.f);
}

} // namespace Engine
