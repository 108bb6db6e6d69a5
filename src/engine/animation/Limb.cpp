/*
 * Solves the triangle whose sides are the two limb lengths and the reach towards the target, in
 * the plane that the bend direction picks.
 */
#include "engine/animation/Limb.h"

#include <algorithm>
#include <cmath>

namespace Engine {

LimbSolution SolveLimb(Vec3 i_Root, float i_UpperLength, float i_LowerLength, Vec3 i_Target, Vec3 i_Bend) {
    constexpr float k_Tiny = 1e-4f;
    const float wanted = glm::distance(i_Root, i_Target);
    const Vec3 along = wanted > k_Tiny ? (i_Target - i_Root) / wanted : Vec3(0, -1, 0);
    // The lower bound lets the triangle close, and its k_Tiny keeps the division by reach off zero
    // when both lengths are equal.
    const float reach =
        std::max(std::min(wanted, i_UpperLength + i_LowerLength), std::abs(i_UpperLength - i_LowerLength) + k_Tiny);

    Vec3 hinge = glm::cross(i_Bend, along);
    if (glm::length(hinge) < k_Tiny)
        hinge = glm::cross(std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), along);
    hinge = glm::normalize(hinge);

    // Law of cosines: lengths 3 and 4 with a reach of 5 put the joint 1.8 along the line and 2.4
    // aside.
    const float forward = (reach * reach + i_UpperLength * i_UpperLength - i_LowerLength * i_LowerLength) / (2 * reach);
    const float aside = std::sqrt(std::max(0.f, i_UpperLength * i_UpperLength - forward * forward));
    return {i_Root + along * forward + glm::cross(along, hinge) * aside, i_Root + along * reach, hinge};
}

} // namespace Engine
