#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An upright capsule, standing on its object's origin, that walks: it slides along walls and climbs low steps. It is
/// also the figure's collider, so triggers see it, also when the object is moved directly.
class CapsuleMover final : public CapsuleCollider {
public:
    float m_StepHeight = 0.2f; ///< metres; below the radius

    /// A capsule of that radius and full height, in metres, with its foot on the object's origin.
    explicit CapsuleMover(float i_Radius = 0.3f, float i_Height = 1.8f);

    /// Moves the object as far as scenery, kinematic bodies and other figures allow; does nothing while disabled.
    /// It applies no gravity of its own.
    void Move(Vec3 i_Displacement);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return m_IsGrounded; }

private:
    bool m_IsGrounded = false;
};

} // namespace Engine
