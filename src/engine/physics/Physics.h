#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// What a ray or a cast struck, and where.
struct RayHit {
    Ref<Engine::Collider> Collider;
    Ref<SceneObject> Object; ///< the collider's own, not its body's
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0; ///< metres along the ray
};

/// Questions about the scene's colliders as they stand now, triggers included.
namespace Physics {

constexpr float k_Unlimited = std::numeric_limits<float>::infinity();
constexpr Vec3 k_Gravity{0, -9.81f, 0};

/// The nearest hit. Rays pass through `Layers::k_IgnoreRays` and through any collider they start inside.
std::optional<RayHit> Raycast(const Ray& i_Ray, float i_MaxDistance = k_Unlimited, LayerMask i_Mask = Layers::k_All);
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> RaycastAll(const Ray& i_Ray, float i_MaxDistance = k_Unlimited, LayerMask i_Mask = Layers::k_All);
/// The first thing that a ball rolled along the ray touches, by the same rules.
std::optional<RayHit> SphereCast(const Ray& i_Ray, float i_Radius, float i_MaxDistance,
                                 LayerMask i_Mask = Layers::k_All);
/// The colliders that reach into a ball, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 i_Center, float i_Radius, LayerMask i_Mask = Layers::k_All);

/// The layer table: whether two layers collide, and whether they set off each other's triggers. All do at first.
void SetLayerRule(int i_LayerA, int i_LayerB, bool i_Collide, bool i_Trigger);

} // namespace Physics
} // namespace Engine
