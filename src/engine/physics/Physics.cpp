/*
 * Answers ray, ball and overlap queries by walking all of the physics system's colliders, with
 * cheap tests first: layer and emptiness, then bounds, then the exact shape. Ray and ball casts
 * share one loop and differ in the radius and the cast function they hand it. The single-hit
 * queries gather and sort every hit and keep the first, so they cost as much as the full list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace Engine::Physics {
namespace {

bool IsSelected(const ColliderProxy& i_Collider, LayerMask i_Mask) {
    return (i_Mask & Layers::MaskOf(i_Collider.Layer())) && !i_Collider.IsEmpty();
}

ScaledShape Ball(float i_Radius) {
    return {{.Kind = ColliderShape::eKind::Sphere, .Radius = i_Radius}, Vec3(1)};
}

/// Casts at each collider whose bounds lie within the radius of the ray, and sorts the hits.
template <class Cast>
std::vector<RayHit> CastAlong(Ray i_Ray, float i_Radius, float i_MaxDistance, LayerMask i_Mask, Cast i_Cast) {
    std::vector<RayHit> hits;
    i_Ray.Direction = Normalized(i_Ray.Direction);
    // The negated comparison refuses a NaN distance along with zero and negative ones.
    if (i_Ray.Direction == Vec3(0) || !(i_MaxDistance > 0)) return hits;

    for (const ColliderProxy* collider : GetSystem<PhysicsSystem>().Colliders()) {
        if (!IsSelected(*collider, i_Mask & Layers::k_SeenByRays)) continue;
        // Growing the bounds by the radius lets a thin ray stand in for the ball. The distance
        // found here also cuts an unlimited cast to a finite length; SphereCast multiplies the
        // direction by it, and infinity times a zero component would be NaN.
        const auto leaves = LeaveBounds(i_Ray, i_MaxDistance, Grown(collider->WorldBounds(), i_Radius + 0.01f));
        if (!leaves) continue;
        if (const auto hit = i_Cast(i_Ray, std::min(*leaves, i_MaxDistance), collider->Placed()))
            hits.push_back({collider->Owner(), collider->Object(), hit->Point, hit->Normal, hit->Distance});
    }
    // Stable, so hits at equal distances stay in the order of the collider list.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::optional<RayHit> First(const std::vector<RayHit>& i_Hits) {
    return i_Hits.empty() ? std::nullopt : std::optional(i_Hits.front());
}

} // namespace

std::optional<RayHit> Raycast(const Ray& i_Ray, float i_MaxDistance, LayerMask i_Mask) {
    return First(RaycastAll(i_Ray, i_MaxDistance, i_Mask));
}

std::vector<RayHit> RaycastAll(const Ray& i_Ray, float i_MaxDistance, LayerMask i_Mask) {
    return CastAlong(i_Ray, 0, i_MaxDistance, i_Mask, &CastRay);
}

std::optional<RayHit> SphereCast(const Ray& i_Ray, float i_Radius, float i_MaxDistance, LayerMask i_Mask) {
    const ScaledShape ball = Ball(i_Radius);
    const auto roll = [&](const Ray& i_Along, float i_Length, const PlacedShape& i_Other) {
        const PlacedShape start{ball, {i_Along.Origin}};
        // A ball that already overlaps a collider at the start gets no hit from it and rolls on
        // through.
        return Overlap(start, i_Other) ? std::nullopt : Sweep(start, i_Along.Direction * i_Length, i_Other);
    };
    return First(CastAlong(i_Ray, i_Radius, i_MaxDistance, i_Mask, roll));
}

// Unlike the casts, this does not narrow the mask by `k_SeenByRays`, so layers that rays ignore
// are found too.
std::vector<Ref<Collider>> OverlapSphere(Vec3 i_Center, float i_Radius, LayerMask i_Mask) {
    const ScaledShape ball = Ball(i_Radius);
    const Bounds reach = Grown({i_Center, i_Center}, i_Radius);
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* collider : GetSystem<PhysicsSystem>().Colliders())
        if (IsSelected(*collider, i_Mask) && reach.Overlaps(collider->WorldBounds()) &&
            Overlap({ball, {i_Center}}, collider->Placed()))
            found.emplace_back(collider->Owner());
    return found;
}

void SetLayerRule(int i_LayerA, int i_LayerB, bool i_Collide, bool i_Trigger) {
    GetSystem<PhysicsSystem>().SetLayerRule(i_LayerA, i_LayerB, i_Collide, i_Trigger);
}

} // namespace Engine::Physics
