#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/ShapeQueries.h"
#include "engine/physics/detail/Simulation.h"

namespace Engine {

class PhysicsSystem;

/// What the physics keeps for an enabled collider: its shape and place in the world, and the body it belongs to.
/// Everything here is as of the last `Refresh`.
class ColliderProxy final {
public:
    explicit ColliderProxy(Collider& i_Collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null while the collider is disabled.
    static ColliderProxy* Of(const Collider& i_Collider) { return i_Collider.m_Proxy.get(); }

    /// Catches up with the collider and its object; nearly free when neither has changed.
    void Refresh() {
        if (m_IsStale || m_Object.PoseVersion() != m_PoseVersion || m_Object.Layer() != m_Layer) update();
    }
    void MarkStale() { m_IsStale = true; }
    void MarkShapeStale() { m_IsStale = m_IsShapeStale = true; }

    Collider& Owner() const { return m_Collider; }
    SceneObject& Object() const { return m_Object; }
    /// Ascends with every enabling, so a collider that comes back is a stranger to its old contacts.
    int Serial() const { return m_Serial; }
    int Layer() const { return m_Layer; }
    RigidBody* Body() const { return m_Body; }
    bool IsEmpty() const { return m_Shape->IsEmpty(); }
    bool IsSolid() const { return !m_Collider.IsTrigger() && !IsEmpty(); }
    const std::shared_ptr<ScaledShape>& Shape() const { return m_Shape; }
    PlacedShape Placed() const { return {*m_Shape, m_Pose}; }
    const Bounds& WorldBounds() const { return m_Bounds; }

    /// Whether anything has changed since the triggers were last tested, and how far it has moved since.
    bool IsUntested() const { return m_IsUntested; }
    Vec3 UntestedMove() const { return m_Pose.Position - m_TestedAt.value_or(m_Pose.Position); }
    void MarkTested();

    /// Stands in the simulation as an obstacle of its own, if it is solid and has no body.
    void PrepareStep();

private:
    void update();
    void removeObstacle();

    Collider& m_Collider;
    SceneObject& m_Object;
    PhysicsSystem& m_System;
    int m_Serial;
    bool m_IsStale = true;
    bool m_IsShapeStale = true;
    bool m_IsUntested = true;
    bool m_IsUnsimulated = true;
    unsigned m_PoseVersion = 0;
    int m_Layer = 0;
    Bounds m_Bounds;
    Vec3 m_Scale;
    Pose m_Pose;
    std::optional<Vec3> m_TestedAt;
    std::shared_ptr<ScaledShape> m_Shape;
    Ref<RigidBody> m_Body;

    struct Obstacle {
        Participant Identity;
        std::shared_ptr<ScaledShape> Shape;
        btCollisionObject Bullet;
    };
    std::unique_ptr<Obstacle> m_Obstacle;
};

} // namespace Engine
