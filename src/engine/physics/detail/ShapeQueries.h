#pragma once

#include "engine/physics/detail/ScaledShape.h"

#include <optional>

namespace Engine {

struct PlacedShape {
    const ScaledShape& Shape;
    Pose At;
};

/// A place on the surface of the shape that a query was made against.
struct SurfacePoint {
    Vec3 Point;
    Vec3 Normal; ///< out of that surface
    float Distance = 0; ///< of travel for a cast; for a gap its width, negative when the shapes overlap
};

/// Two concave meshes never overlap.
bool Overlap(const PlacedShape& i_A, const PlacedShape& i_B);
/// The deepest overlap of a convex shape with another; moving it back along the normal undoes it.
std::optional<SurfacePoint> Penetration(const PlacedShape& i_Convex, const PlacedShape& i_Other);
/// Where a convex shape, moved without turning, first touches another. It may slide along what it starts against.
std::optional<SurfacePoint> Sweep(const PlacedShape& i_Convex, Vec3 i_Move, const PlacedShape& i_Other);
/// Where a ray enters the shape; none when it starts inside.
std::optional<SurfacePoint> CastRay(const Ray& i_Ray, float i_MaxDistance, const PlacedShape& i_Shape);
/// Where a ray leaves the box, if it meets it within the distance.
std::optional<float> LeaveBounds(const Ray& i_Ray, float i_MaxDistance, const Bounds& i_Bounds);

} // namespace Engine
