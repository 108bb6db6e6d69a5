#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>

namespace Engine {

class JointProxy;
class RigidBody;

/// How far a joint may turn about each of the connected body's axes, in degrees. Equal ends lock an axis, so a hinge
/// locks two. The y range must stay within 80 degrees either way.
struct JointLimits {
    Vec3 Min{0};
    Vec3 Max{0};
};

/// Pins a point of its object's body to a point of another body, or of the world. Joined bodies do not collide.
class Joint final : public Component {
public:
    /// With no connected body the joint holds on to the world.
    explicit Joint(Ref<RigidBody> i_ConnectedBody = {}, Vec3 i_Anchor = Vec3{0});
    ~Joint() override;

    /// The body it pins to, or null when it holds on to the world.
    RigidBody* ConnectedBody() const;
    /// The pinned point in this object's space.
    Vec3 Anchor() const { return m_Anchor; }
    /// Moves the pinned point, in this object's space.
    void SetAnchor(Vec3 i_Anchor);
    /// The same point in the connected object's space; unless set, wherever the anchor is when first simulated.
    Vec3 ConnectedAnchor() const;
    /// Fixes the point in the connected object's space, in place of where the anchor first was.
    void SetConnectedAnchor(Vec3 i_Anchor);
    /// Angles count from the pose in which both objects face the same way. Without limits the joint turns freely.
    void SetLimits(std::optional<JointLimits> i_Limits);
    /// Sets the torque, in newton metres, with which the joint resists turning.
    void SetFriction(float i_Torque);
    /// More iterations make a stiffer chain, fewer a cheaper one; fewer than 1 count as 1.
    void SetSolverIterations(int i_Iterations);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class JointProxy;

    Ref<RigidBody> m_ConnectedBody;
    Vec3 m_Anchor;
    std::optional<Vec3> m_ConnectedAnchor;
    std::optional<JointLimits> m_Limits;
    float m_Friction = 0;
    int m_SolverIterations = 10;
    std::unique_ptr<JointProxy> m_Proxy; ///< exists while enabled
};

} // namespace Engine
