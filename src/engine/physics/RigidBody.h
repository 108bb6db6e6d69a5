#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace Engine {

class BodyProxy;

enum class eForceMode {
    Force, ///< newtons, for the next physics step
    Acceleration, ///< the same, whatever the mass
    Impulse, ///< newton seconds, at once
    VelocityChange, ///< the same, whatever the mass
};

/// World axes along or about which a body may not move.
struct BodyConstraints {
    glm::bvec3 Position{false};
    glm::bvec3 Rotation{false};

    /// Free to move, never to turn.
    static BodyConstraints FreezeRotation() { return {glm::bvec3{false}, glm::bvec3{true}}; }
};

/// Makes one body of the colliders on its object and below. A dynamic body moves its object in world space, whatever
/// its parent does, and is teleported by a write to the object's pose. A kinematic one goes where its object goes,
/// shoves dynamic bodies aside, and ignores pushes, as an inactive body does.
class RigidBody final : public Component {
public:
    /// The mass is in kilograms.
    explicit RigidBody(float i_Mass = 1, bool i_IsKinematic = false);
    ~RigidBody() override;
    /// Ahead of the game, whose enable hooks may already push it.
    int ExecutionOrder() const override { return -1000; }

    /// In kilograms.
    float Mass() const { return m_Mass; }
    /// Sets the mass, in kilograms; a tiny or negative one is raised to the lightest the simulation takes.
    void SetMass(float i_Mass);
    /// Whether it follows its object rather than the simulation.
    bool IsKinematic() const { return m_IsKinematic; }
    /// Takes effect at once and leaves the body at rest, ready for a push in the same frame.
    void SetKinematic(bool i_IsKinematic);
    /// Whether gravity pulls it while dynamic; on at first.
    bool UsesGravity() const { return m_UsesGravity; }
    /// Turns gravity on or off for it.
    void SetUseGravity(bool i_UsesGravity);
    /// Sets the rates, per second, at which speed and spin die away.
    void SetDrag(float i_Linear, float i_Angular);
    /// The locked world axes; none at first.
    BodyConstraints Constraints() const { return m_Constraints; }
    /// `SetConstraints({})` frees the body.
    void SetConstraints(BodyConstraints i_Constraints);

    /// Where the simulation has the object; for drawing, the object itself trails this by up to one step.
    Vec3 Position() const;
    /// The same for the rotation. A kinematic or disabled body gives its object's own pose.
    Quat Rotation() const;
    /// In metres a second; 0 for a kinematic or disabled body.
    Vec3 Velocity() const;
    /// Changes the speed at once and wakes the body; ignored unless the body is dynamic and enabled.
    void SetVelocity(Vec3 i_Velocity);
    /// In radians a second about the world axes; 0 for a kinematic or disabled body.
    Vec3 AngularVelocity() const;
    /// Changes the spin at once, less any locked axes, and wakes the body; ignored unless it is dynamic and enabled.
    void SetAngularVelocity(Vec3 i_Velocity);
    /// Whether it has come to rest and is left out of the simulation until something disturbs it; always true for a
    /// kinematic or disabled body.
    bool IsSleeping() const;

    /// Pushes at the centre of mass and wakes the body; ignored unless it is dynamic and enabled.
    void AddForce(Vec3 i_Force, eForceMode i_Mode = eForceMode::Force);
    /// About the world axes; ignored unless the body is dynamic and enabled.
    void AddTorque(Vec3 i_Torque, eForceMode i_Mode = eForceMode::Force);
    /// About the body's own axes.
    void AddRelativeTorque(Vec3 i_Torque, eForceMode i_Mode = eForceMode::Force);
    /// Pushes away from a point `i_Upwards` metres below the centre, fading to nothing at the radius (0: no fading).
    void AddExplosionForce(float i_Force, Vec3 i_Center, float i_Radius, float i_Upwards = 0,
                           eForceMode i_Mode = eForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;

    BodyProxy* dynamicProxy() const;
    void applySettings();

    float m_Mass;
    bool m_IsKinematic;
    bool m_UsesGravity = true;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    BodyConstraints m_Constraints;
    std::unique_ptr<BodyProxy> m_Proxy; ///< exists while enabled
};

} // namespace Engine
