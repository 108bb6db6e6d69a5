#pragma once

#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace Engine {

class BodyProxy;
class PhysicsSystem;

/// An enabled joint as Bullet has it. The constraint exists only while both bodies do.
class JointProxy final {
public:
    explicit JointProxy(Joint& i_Joint);
    JointProxy(const JointProxy&) = delete;
    ~JointProxy();

    void PrepareStep();
    /// Lets go if it holds this body, which is about to go.
    void Release(const BodyProxy& i_Body);

private:
    bool connect();
    void disconnect();
    void applySettings();

    Joint& m_Joint;
    PhysicsSystem& m_System;
    BodyProxy* m_Own = nullptr;
    BodyProxy* m_Other = nullptr; ///< null for the world
    bool m_HoldsWorld;
    std::unique_ptr<btGeneric6DofSpring2Constraint> m_Constraint;
};

} // namespace Engine
