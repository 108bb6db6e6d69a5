#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

/// Bullet's algebra has no handedness, so values cross over unchanged.
namespace Engine {

inline btVector3 ToBullet(Vec3 i_Vector) {
    return {i_Vector.x, i_Vector.y, i_Vector.z};
}
inline btTransform ToBullet(const Pose& i_Pose) {
    const Quat& rotation = i_Pose.Rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(i_Pose.Position));
}
inline Vec3 FromBullet(const btVector3& i_Vector) {
    return {i_Vector.x(), i_Vector.y(), i_Vector.z()};
}
inline Pose FromBullet(const btTransform& i_Transform) {
    const btQuaternion rotation = i_Transform.getRotation();
    return {FromBullet(i_Transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

/// The shortest form of a rotation, as its axis times its angle in radians.
inline Vec3 RotationVector(Quat i_Rotation) {
    const Vec3 axis = Vec3(i_Rotation.x, i_Rotation.y, i_Rotation.z) * Sign(i_Rotation.w);
    const float sine = glm::length(axis);
    return sine < 1e-6f ? axis * 2.f : axis * (2 * std::atan2(sine, std::abs(i_Rotation.w)) / sine);
}

/// Whether two poses differ by more than the tolerance, in metres or radians.
inline bool Differ(const Pose& i_A, const Pose& i_B, float i_Tolerance) {
    return glm::distance(i_A.Position, i_B.Position) > i_Tolerance ||
           glm::length(RotationVector(i_A.Rotation * glm::conjugate(i_B.Rotation))) > i_Tolerance;
}

/// The box around everything that a box passes through on a straight move.
inline Bounds Swept(const Bounds& i_Bounds, Vec3 i_Move) {
    return {i_Bounds.Min + glm::min(i_Move, Vec3(0)), i_Bounds.Max + glm::max(i_Move, Vec3(0))};
}
inline Bounds Grown(const Bounds& i_Bounds, float i_By) {
    return {i_Bounds.Min - i_By, i_Bounds.Max + i_By};
}

} // namespace Engine
