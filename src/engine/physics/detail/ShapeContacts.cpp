/*
 * Answers overlap, penetration and sweep queries by splitting the second shape into convex parts
 * and testing the first against each with Bullet's GJK and EPA solvers. Gap measures parts that
 * are apart or overlap only within their margins, GapOrDepth adds the deeper case, and SweepPart
 * calls Gap again and again as it advances. The public functions then combine the parts: any
 * overlap, the deepest one or the earliest hit. Normals point from the second shape towards the
 * first, except that a sweep starting deep inside gets its own direction reversed.
 */
#include "engine/physics/detail/ShapeQueries.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {
namespace {

constexpr float k_Touching = 2e-4f; ///< metres

// Only borrows its shape. For a mesh that is a triangle on processTriangle's stack, so a visitor
// must not keep a Part after it returns.
struct Part {
    const btConvexShape* Shape;
    btTransform Transform;
};

/// Visits the shape itself if it is convex, else its triangles within the bounds.
template <class Visit>
void ForEachPart(const PlacedShape& i_Placed, const Bounds& i_Near, Visit i_Visit) {
    const btTransform transform = ToBullet(i_Placed.At);
    if (const btConvexShape* convex = i_Placed.Shape.Convex()) return i_Visit(Part{convex, transform});

    struct Visitor final : btTriangleCallback {
        Visitor(Visit& i_Visit, const btTransform& i_Transform) : OnPart(i_Visit), Transform(i_Transform) {}
        void processTriangle(btVector3* i_Corners, int, int) override {
            btTriangleShape triangle(i_Corners[0], i_Corners[1], i_Corners[2]);
            // Gap and GapOrDepth count margins as solid, so Bullet's default margin would thicken
            // every triangle.
            triangle.setMargin(0);
            OnPart(Part{&triangle, Transform});
        }
        Visit& OnPart;
        const btTransform& Transform;
    } visitor(i_Visit, transform);
    // Bullet looks for triangles in the mesh's own space. The matrix has scale 1 because the
    // corners are already scaled.
    const Bounds local = i_Near.Transformed(glm::inverse(Compose(i_Placed.At.Position, i_Placed.At.Rotation, Vec3(1))));
    static_cast<btConcaveShape&>(i_Placed.Shape.Bullet())
        .processAllTriangles(&visitor, ToBullet(local.Min), ToBullet(local.Max));
}

/// None when the shapes overlap by more than their margins.
std::optional<SurfacePoint> Gap(const Part& i_A, const Part& i_B) {
    btGjkEpaSolver2::sResults result;
    // Distance() measures the shapes without their margins and fails once those cores overlap. The
    // margins come off afterwards: cores 0.005 apart with margins of 0.002 and 0.01 give -0.007, a
    // shallow overlap.
    if (!btGjkEpaSolver2::Distance(i_A.Shape, i_A.Transform, i_B.Shape, i_B.Transform, {1, 0, 0}, result)) return {};
    const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
    const float margin = i_B.Shape->getMargin();
    return SurfacePoint{FromBullet(result.witnesses[1]) + normal * margin, normal,
                        result.distance - margin - i_A.Shape->getMargin()};
}

std::optional<SurfacePoint> GapOrDepth(const Part& i_A, const Part& i_B) {
    if (const auto gap = Gap(i_A, i_B)) return gap;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(i_A.Shape, i_A.Transform, i_B.Shape, i_B.Transform, {0, 1, 0}, result)) return {};
    // Penetration() counts the margins in, so nothing is subtracted here. The way out leads from
    // the first shape's deepest point to the second's surface.
    const Vec3 wayOut = FromBullet(result.witnesses[1] - result.witnesses[0]);
    return SurfacePoint{FromBullet(result.witnesses[1]), Normalized(wayOut), -Length(wayOut)};
}

/// Advances by the gap along its normal, which can never pass through a convex shape.
std::optional<SurfacePoint> SweepPart(Part i_Moving, Vec3 i_Direction, float i_Length, const Part& i_Other) {
    constexpr int k_MostAdvances = 24;
    constexpr float k_Grazing = 0.05f;
    // Returned as it stands if the shapes overlap deeply at the start: a hit at distance 0, facing
    // against the movement.
    SurfacePoint last{FromBullet(i_Moving.Transform.getOrigin()), -i_Direction, 0};
    for (int i = 0; i < k_MostAdvances; ++i) {
        const auto gap = Gap(i_Moving, i_Other);
        if (!gap) break;
        last = {gap->Point, gap->Normal, last.Distance};
        const float closing = -Dot(i_Direction, gap->Normal);
        // Touching at the start counts only when the movement heads into the surface, so a box can
        // slide along the floor it stands on. Touching after an advance is a hit at any angle.
        if (gap->Distance < k_Touching) return i > 0 || closing > k_Grazing ? std::optional(last) : std::nullopt;
        // The gap cannot close in the travel that is left: 0.5 at closing 0.5 covers 0.25 of a gap
        // of 0.3. This also catches movement along or away from the surface, so the division below
        // has a positive divisor.
        if (closing * (i_Length - last.Distance) < gap->Distance) return {};
        const float advance = gap->Distance / closing;
        last.Distance += advance;
        // Carries the point along the surface with the shape, for when the next Gap fails or the
        // advances run out.
        last.Point += ProjectOnPlane(i_Direction * advance, gap->Normal);
        i_Moving.Transform.getOrigin() += ToBullet(i_Direction * advance);
    }
    return last;
}

} // namespace

bool Overlap(const PlacedShape& i_A, const PlacedShape& i_B) {
    // Swaps the shapes so that the first is convex. With two meshes there is nothing to swap, and
    // the answer is false.
    if (!i_A.Shape.Convex()) return i_B.Shape.Convex() && Overlap(i_B, i_A);
    const Part convex{i_A.Shape.Convex(), ToBullet(i_A.At)};
    bool overlaps = false;
    ForEachPart(i_B, i_A.Shape.BoundsAt(i_A.At), [&](const Part& i_Part) {
        // The walk over the triangles cannot be stopped from here, so the rest are skipped.
        if (overlaps) return;
        const auto gap = Gap(convex, i_Part);
        overlaps = !gap || gap->Distance <= 0;
    });
    return overlaps;
}

std::optional<SurfacePoint> Penetration(const PlacedShape& i_Convex, const PlacedShape& i_Other) {
    const Part convex{i_Convex.Shape.Convex(), ToBullet(i_Convex.At)};
    std::optional<SurfacePoint> deepest;
    ForEachPart(i_Other, i_Convex.Shape.BoundsAt(i_Convex.At), [&](const Part& i_Part) {
        const auto gap = GapOrDepth(convex, i_Part);
        // Overlaps of up to k_Touching count as mere contact and are not reported.
        if (gap && gap->Distance < (deepest ? deepest->Distance : -k_Touching)) deepest = gap;
    });
    return deepest;
}

std::optional<SurfacePoint> Sweep(const PlacedShape& i_Convex, Vec3 i_Move, const PlacedShape& i_Other) {
    const float length = Length(i_Move);
    // A zero length would make the division below meaningless.
    if (length == 0 || !i_Convex.Shape.Convex()) return {};
    const Part convex{i_Convex.Shape.Convex(), ToBullet(i_Convex.At)};
    std::optional<SurfacePoint> first;
    // The bounds cover the whole path, or triangles further along it would not be visited.
    ForEachPart(i_Other, Swept(i_Convex.Shape.BoundsAt(i_Convex.At), i_Move), [&](const Part& i_Part) {
        const auto hit = SweepPart(convex, i_Move / length, length, i_Part);
        if (hit && (!first || hit->Distance < first->Distance)) first = hit;
    });
    return first;
}

} // namespace Engine
