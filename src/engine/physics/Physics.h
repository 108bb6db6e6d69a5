#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

struct RayHit {
    Ref<Engine::Collider> Collider;
    Ref<SceneObject> Object; ///< the collider's own, not its body's
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

/// Questions about the scene's colliders as they stand now, triggers included. A mask has bit n set for layer n.
namespace Physics {

constexpr float k_Unlimited = std::numeric_limits<float>::infinity();
constexpr std::uint32_t k_AnyLayer = ~0u;
constexpr Vec3 k_Gravity{0, -9.81f, 0};

/// The nearest hit. Rays pass through the ignore-raycast layer and through any collider they start inside.
std::optional<RayHit> Raycast(const Ray& i_Ray, float i_MaxDistance = k_Unlimited, std::uint32_t i_Mask = k_AnyLayer);
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> RaycastAll(const Ray& i_Ray, float i_MaxDistance = k_Unlimited, std::uint32_t i_Mask = k_AnyLayer);
/// The first thing that a ball rolled along the ray touches, by the same rules.
std::optional<RayHit> SphereCast(const Ray& i_Ray, float i_Radius, float i_MaxDistance,
                                 std::uint32_t i_Mask = k_AnyLayer);
/// The colliders that reach into a ball, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 i_Center, float i_Radius, std::uint32_t i_Mask = k_AnyLayer);

/// The layer table: whether two layers collide, and whether they set off each other's triggers. All do at first.
void SetLayerRule(int i_LayerA, int i_LayerB, bool i_Collide, bool i_Trigger);

} // namespace Physics
} // namespace Engine
