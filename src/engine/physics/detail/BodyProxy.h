#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ScaledShape.h"
#include "engine/physics/detail/Simulation.h"

namespace Engine {

class PhysicsSystem;

/// What makes a body a ragdoll's limb.
struct LimbRole {
    const SceneObject* Figure = nullptr; ///< a limb passes through everything else below this; null for other bodies
    bool IsPinned = false;
    bool MeetsOwnLimbs = false;
};

/// An enabled rigid body as Bullet has it, and the traffic of poses between that and its object.
class BodyProxy final {
public:
    explicit BodyProxy(RigidBody& i_Body);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    LimbRole m_LimbRole;

    /// Null while the body is disabled.
    static BodyProxy* Of(const RigidBody& i_Body) { return i_Body.m_Proxy.get(); }

    btRigidBody& Bullet() { return m_Bullet; }
    const Participant& Identity() const { return m_Identity; }
    bool IsDynamic() const { return !m_Body.IsKinematic(); }
    /// From the object's origin, along its axes, in metres.
    Vec3 CenterOfMass() const { return m_CenterOfMass; }
    /// The collider behind one child of its compound shape, or null.
    ColliderProxy* PartAt(int i_Index) const;

    void MarkShapeStale() { m_IsShapeStale = true; }
    /// One of its colliders has moved or changed, perhaps only along with the body.
    void NoticeChange(const ColliderProxy& i_Collider);
    /// Takes over the body's mass, drag, gravity and constraints.
    void ApplySettings();
    /// Starts afresh, at rest, from where the object is.
    void SwitchKind();
    void SetGravityScale(float i_Scale);

    /// Catches up with changed colliders and with writes to the object's pose.
    void Refresh();
    /// The object's pose as of the last step.
    const Pose& Simulated() const { return m_Current; }
    /// Shifts a dynamic body, and turns it about its origin, without waking it or changing its speed.
    void Carry(Vec3 i_Move, Quat i_Turn);
    /// Puts a dynamic body's object between its poses of the last two steps.
    void Show(float i_Blend);

    void PrepareStep();
    void FinishStep();

private:
    struct Part {
        Ref<Collider> Owner;
        std::shared_ptr<ScaledShape> Shape;
        Pose Local;
    };

    Pose toLocal(const Pose& i_World) const;
    Vec3 centerAt(const Pose& i_Pose) const { return i_Pose.Position + i_Pose.Rotation * m_CenterOfMass; }
    void rebuildShape();
    void adoptWrites();
    void rememberShown();
    void placeBullet();
    void stopAtScenery();

    RigidBody& m_Body;
    SceneObject& m_Object;
    PhysicsSystem& m_System;
    Participant m_Identity;
    std::vector<Part> m_Parts;
    btCompoundShape m_Shape{false};
    btRigidBody m_Bullet{0, nullptr, &m_Shape};
    Vec3 m_CenterOfMass{0};
    float m_Thickness = 0; ///< half its smallest extent
    float m_GravityScale = 1;
    bool m_IsShapeStale = true;
    bool m_HasBeenStepped = false;
    bool m_WasCarried = false;
    Pose m_Previous, m_Current;
    Pose m_Shown, m_ShownLocal; ///< the object's pose as the body left it
    unsigned m_ShownVersion = 0;
};

} // namespace Engine
