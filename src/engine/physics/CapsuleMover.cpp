#include "engine/physics/CapsuleMover.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace Engine {
namespace {

/// One move of a capsule among the obstacles within its reach.
class Walk final {
public:
    Walk(const ColliderProxy& i_Capsule, Vec3 i_Displacement, float i_StepHeight)
        : m_Capsule(i_Capsule.Placed()), m_Stride(std::max(m_Capsule.Shape.Radius() / 2, 0.01f)),
          m_GroundNormalY(Clamp(1 - i_StepHeight / m_Capsule.Shape.Radius(), 0.1f, k_Level)) {
        PhysicsSystem& system = GetSystem<PhysicsSystem>();
        const float slack = Length(WithY(i_Displacement, 0)) + m_Capsule.Shape.Radius();
        const Bounds reach = Grown(Swept(i_Capsule.WorldBounds(), i_Displacement), slack);
        for (const ColliderProxy* other : system.Colliders())
            if (reach.Overlaps(other->WorldBounds()) && blocks(*other, i_Capsule) &&
                system.LayersCollide(other->Layer(), i_Capsule.Layer()))
                m_Obstacles.push_back(other);
    }

    Vec3 Position() const { return m_Capsule.At.Position; }

    /// Goes in strides too short to pass through anything, and is pushed out after each. True if it met the ground.
    bool Slide(Vec3 i_Move) {
        const int strides = std::max(int(std::ceil(Length(i_Move) / m_Stride)), 1);
        bool metGround = false;
        for (int i = 0; i < strides && !(metGround && i_Move.y < 0); ++i) {
            m_Capsule.At.Position += i_Move / float(strides);
            metGround = pushOut();
        }
        return metGround;
    }

    /// Stops on the ground, even on the edge of a step, and slips off anything steeper. True if it landed.
    bool Drop(float i_Height) {
        std::optional<SurfacePoint> first;
        const Vec3 move = -k_Up * i_Height;
        const Bounds reach = Swept(m_Capsule.Shape.BoundsAt(m_Capsule.At), move);
        for (const ColliderProxy* obstacle : m_Obstacles) {
            if (!reach.Overlaps(obstacle->WorldBounds())) continue;
            const auto hit = Sweep(m_Capsule, move, obstacle->Placed());
            if (hit && (!first || hit->Distance < first->Distance)) first = hit;
        }
        const float fallen = first ? first->Distance : i_Height;
        m_Capsule.At.Position.y -= fallen;
        return first && (first->Normal.y >= m_GroundNormalY || Slide(-k_Up * (i_Height - fallen)));
    }

private:
    static constexpr float k_Level = 0.7f; ///< the upward part of the normal of a 45 degree slope

    /// Loose things are shoved aside by the simulation instead, and limbs belong to figures with capsules.
    static bool blocks(const ColliderProxy& i_Other, const ColliderProxy& i_Capsule) {
        const BodyProxy* body = i_Other.Body() ? BodyProxy::Of(*i_Other.Body()) : nullptr;
        if (body && (body->IsDynamic() || body->m_LimbRole.Figure)) return false;
        return i_Other.IsSolid() && !i_Other.Object().IsWithin(i_Capsule.Object());
    }

    bool pushOut() {
        constexpr int k_MostPushes = 6;
        bool metGround = false;
        for (int i = 0; i < k_MostPushes; ++i) {
            const auto overlap = deepestOverlap();
            if (!overlap) break;
            const Vec3 normal = overlap->Normal;
            const bool isGround = normal.y >= m_GroundNormalY;
            // Straight up off the ground, so that it does not creep down slopes; level off a wall, so as not to climb.
            const Vec3 way = isGround ? k_Up : normal.y < -k_Level ? normal : Normalized(WithY(normal, 0));
            m_Capsule.At.Position += way * (-overlap->Distance / std::max(Dot(way, normal), 0.1f));
            metGround |= isGround;
        }
        return metGround;
    }

    std::optional<SurfacePoint> deepestOverlap() const {
        const Bounds bounds = m_Capsule.Shape.BoundsAt(m_Capsule.At);
        std::optional<SurfacePoint> deepest;
        for (const ColliderProxy* obstacle : m_Obstacles) {
            if (!bounds.Overlaps(obstacle->WorldBounds())) continue;
            const auto overlap = Penetration(m_Capsule, obstacle->Placed());
            if (overlap && (!deepest || overlap->Distance < deepest->Distance)) deepest = overlap;
        }
        return deepest;
    }

    PlacedShape m_Capsule;
    float m_Stride;
    float m_GroundNormalY; ///< the edge of a step of the greatest height touches the capsule at this normal
    std::vector<const ColliderProxy*> m_Obstacles;
};

} // namespace

CapsuleMover::CapsuleMover(float i_Radius, float i_Height)
    : CapsuleCollider(i_Radius, i_Height, k_Up * (i_Height / 2)) {}

void CapsuleMover::Move(Vec3 i_Displacement) {
    ColliderProxy* proxy = ColliderProxy::Of(*this);
    if (!proxy || !std::isfinite(Length(i_Displacement))) return;
    proxy->Refresh();
    if (proxy->IsEmpty()) return;

    Walk walk(*proxy, i_Displacement, m_StepHeight);
    const Vec3 start = walk.Position();
    m_IsGrounded = walk.Slide(WithY(i_Displacement, std::max(i_Displacement.y, 0.f)));
    if (i_Displacement.y < 0) m_IsGrounded = walk.Drop(-i_Displacement.y);
    Object().SetPosition(Object().Position() + (walk.Position() - start));
}

} // namespace Engine
