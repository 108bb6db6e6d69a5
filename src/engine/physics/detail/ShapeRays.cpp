/*
 * Casts rays against single shapes. CastRay turns the ray into the shape's own space, uses
 * LeaveBounds to drop misses and find how far the ray needs testing, and hands it to the test for
 * that kind: slabs for a box, circles and spheres for a capsule, a swept speck for a hull, Bullet
 * for a mesh. Distances need no conversion on the way back, since turning and shifting keep
 * lengths. A negative distance inside these helpers means no hit ahead.
 */
#include "engine/physics/detail/ShapeQueries.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

// Bullet's ray test against a convex shape stops within a centimetre of it, which is a screw's whole width, so only
// meshes go through that one.
namespace Engine {
namespace {

struct Crossing {
    float Enter = -std::numeric_limits<float>::infinity();
    float Leave = std::numeric_limits<float>::infinity();
    int EnterAxis = 0;
};

std::optional<Crossing> CrossBox(const Ray& i_Ray, const Bounds& i_Box) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = i_Ray.Origin[axis], direction = i_Ray.Direction[axis];
        // A ray parallel to these two faces either misses the box or is not limited by them;
        // dividing would give infinities or NaN.
        if (std::abs(direction) < 1e-9f) {
            if (origin < i_Box.Min[axis] || origin > i_Box.Max[axis]) return {};
            continue;
        }
        const float a = (i_Box.Min[axis] - origin) / direction, b = (i_Box.Max[axis] - origin) / direction;
        // The ray is inside once it has entered all three slabs, so the latest entry counts, and
        // its axis names the face that was hit. From x = -3 along +x, a box from -1 to 1 is
        // entered at 2 and left at 4.
        if (std::min(a, b) > crossing.Enter) crossing = {std::min(a, b), crossing.Leave, axis};
        crossing.Leave = std::min(crossing.Leave, std::max(a, b));
        if (crossing.Enter > crossing.Leave) return {};
    }
    return crossing;
}

std::optional<SurfacePoint> EnterBox(const Ray& i_Ray, Vec3 i_HalfSize) {
    const auto crossing = CrossBox(i_Ray, {-i_HalfSize, i_HalfSize});
    // A negative entry means that the ray starts inside the box or has it behind.
    if (!crossing || crossing->Enter < 0) return {};
    Vec3 normal{0};
    normal[crossing->EnterAxis] = -Sign(i_Ray.Direction[crossing->EnterAxis]);
    return SurfacePoint{i_Ray.At(crossing->Enter), normal, crossing->Enter};
}

/// When a point moving from the origin first comes within the radius of zero; negative if it never will.
float ComeWithin(Vec3 i_Origin, Vec3 i_Direction, float i_Radius) {
    const float speed2 = Dot(i_Direction, i_Direction);
    if (speed2 < 1e-12f) return -1;
    const float nearestAt = -Dot(i_Origin, i_Direction) / speed2;
    const Vec3 nearest = i_Origin + i_Direction * nearestAt;
    const float halfChord2 = i_Radius * i_Radius - Dot(nearest, nearest);
    // Steps back from the nearest point by half the chord. From (-5, 4, 0) along +x with radius 5,
    // the nearest point is at 5, half the chord is 3 and the result is 2. Dividing by speed2
    // matters because EnterCapsule passes directions that are no longer of unit length.
    return halfChord2 < 0 ? -1 : nearestAt - std::sqrt(halfChord2 / speed2);
}

/// A sphere is a capsule of no length.
std::optional<SurfacePoint> EnterCapsule(const Ray& i_Ray, float i_Radius, float i_HalfLength) {
    // The offset from the nearest point of the capsule's inner segment; its direction is also the
    // surface normal.
    const auto fromAxis = [&](Vec3 i_Point) { return i_Point - k_Up * Clamp(i_Point.y, -i_HalfLength, i_HalfLength); };
    if (Length(fromAxis(i_Ray.Origin)) < i_Radius) return {};

    // Dropping y turns the round side into a circle, while the distance still counts along the
    // full ray.
    float first = ComeWithin(WithY(i_Ray.Origin, 0), WithY(i_Ray.Direction, 0), i_Radius);
    // The circle stands for an endless cylinder, so only a hit between the cap centres counts.
    if (std::abs(i_Ray.At(first).y) > i_HalfLength) first = -1;
    // Whole spheres will do for the caps: their inner halves lie within the capsule, so a ray from
    // outside never meets them first.
    for (const float cap : {-i_HalfLength, i_HalfLength}) {
        const float at = ComeWithin(i_Ray.Origin - k_Up * cap, i_Ray.Direction, i_Radius);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    if (first < 0) return {};
    return SurfacePoint{i_Ray.At(first), Normalized(fromAxis(i_Ray.At(first))), first};
}

std::optional<SurfacePoint> EnterHull(const Ray& i_Ray, float i_Length, const ScaledShape& i_Hull) {
    // Stands in for the ray, so a head-on hit comes about a millimetre before the surface.
    static const ScaledShape s_Speck({.Kind = ColliderShape::eKind::Sphere, .Radius = 0.001f}, Vec3(1));
    const PlacedShape start{s_Speck, {i_Ray.Origin}}, hull{i_Hull, {}};
    // Sweep reports a start deep inside as a hit at 0, while a ray that starts inside must find
    // nothing.
    return Overlap(start, hull) ? std::nullopt : Sweep(start, i_Ray.Direction * i_Length, hull);
}

std::optional<SurfacePoint> EnterMesh(const Ray& i_Ray, float i_Length, const ScaledShape& i_Mesh) {
    const btTransform from = ToBullet(Pose{i_Ray.Origin}), to = ToBullet(Pose{i_Ray.At(i_Length)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // hasHit() looks for an object in the result, so Bullet needs one to name, even a blank one.
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, &i_Mesh.Bullet(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return {};
    return SurfacePoint{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                        result.m_closestHitFraction * i_Length};
}

} // namespace

std::optional<float> LeaveBounds(const Ray& i_Ray, float i_MaxDistance, const Bounds& i_Bounds) {
    const auto crossing = CrossBox(i_Ray, i_Bounds);
    // The exit may lie beyond the distance: a box entered at 8 and left at 12 gives 12 for a limit
    // of 10. CastRay therefore checks its hit against the limit again.
    if (!crossing || crossing->Leave < 0 || crossing->Enter > i_MaxDistance) return {};
    return crossing->Leave;
}

std::optional<SurfacePoint> CastRay(const Ray& i_Ray, float i_MaxDistance, const PlacedShape& i_Shape) {
    const ScaledShape& shape = i_Shape.Shape;
    const Quat toLocal = Inverse(i_Shape.At.Rotation);
    const Ray ray{toLocal * (i_Ray.Origin - i_Shape.At.Position), toLocal * i_Ray.Direction};
    // Hulls and meshes are tested only this far: a ray of 1000 m against bounds that end 3 m away
    // shrinks to about 3.01 m. The extra centimetre keeps the far surface within reach.
    const auto length = LeaveBounds(ray, i_MaxDistance, Grown(shape.BoundsAt({}), 0.01f));
    if (!length) return {};

    std::optional<SurfacePoint> hit;
    switch (shape.Kind()) {
    case ColliderShape::eKind::Box: hit = EnterBox(ray, shape.HalfSize()); break;
    case ColliderShape::eKind::Sphere:
    case ColliderShape::eKind::Capsule: hit = EnterCapsule(ray, shape.Radius(), shape.HalfLength()); break;
    case ColliderShape::eKind::ConvexHull: hit = EnterHull(ray, *length, shape); break;
    case ColliderShape::eKind::Mesh: hit = EnterMesh(ray, *length, shape); break;
    }
    if (!hit || hit->Distance > i_MaxDistance) return {};
    return SurfacePoint{i_Ray.At(hit->Distance), i_Shape.At.Rotation * hit->Normal, hit->Distance};
}

} // namespace Engine
