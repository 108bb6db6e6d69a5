/*
 * Builds a Bullet six-axis constraint from a joint once the bodies it needs are enabled, and takes
 * it down when one of them goes. PrepareStep retries the connection at each simulated step, and
 * while a body is awake it copies the joint's settings over again, so edits take effect without
 * reconnecting. The linear axes stay at Bullet's default, locked, which holds the two anchors
 * together.
 */
#include "engine/physics/detail/JointProxy.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace Engine {
namespace {

constexpr int k_FirstAngularAxis = 3;

btTransform FrameOn(const BodyProxy* i_Body, Vec3 i_Anchor) {
    if (!i_Body) return ToBullet(Pose{i_Anchor});
    // Bullet places a body's origin at its centre of mass. An anchor at height 1 on an object
    // scaled by 2, with its centre at 0.5, ends up at 1 * 2 - 0.5 = 1.5.
    return ToBullet(Pose{i_Anchor * i_Body->Identity().Object->WorldScale() - i_Body->CenterOfMass()});
}

} // namespace

JointProxy::JointProxy(Joint& i_Joint)
    : m_Joint(i_Joint), m_System(GetSystem<PhysicsSystem>()), m_HoldsWorld(!i_Joint.ConnectedBody()) {
    m_System.Add(*this);
}

JointProxy::~JointProxy() {
    disconnect();
    m_System.Remove(*this);
}

void JointProxy::PrepareStep() {
    if (!m_Constraint && !connect()) return;
    const bool isOwnAwake = m_Own->Bullet().isActive(), isOtherAwake = m_Other && m_Other->Bullet().isActive();
    if (!isOwnAwake && !isOtherAwake) return;
    // Bullet spreads wakefulness only among dynamic bodies.
    if (!isOwnAwake) m_Own->Bullet().activate();
    if (m_Other && !isOtherAwake) m_Other->Bullet().activate();
    m_Constraint->setEnabled(m_Own->IsDynamic() || (m_Other && m_Other->IsDynamic()));
    applySettings();
}

void JointProxy::Release(const BodyProxy& i_Body) {
    if (m_Own == &i_Body || m_Other == &i_Body) disconnect();
}

bool JointProxy::connect() {
    const RigidBody *own = m_Joint.Object().Get<RigidBody>(), *other = m_Joint.ConnectedBody();
    m_Own = own ? BodyProxy::Of(*own) : nullptr;
    m_Other = other ? BodyProxy::Of(*other) : nullptr;
    // A missing other body means the world only if the joint began without one; otherwise that
    // body is disabled and the joint waits.
    if (!m_Own || (!m_Other && !m_HoldsWorld)) return false;

    // Must be filled in before applySettings, which dereferences it.
    m_Joint.m_ConnectedAnchor = m_Joint.ConnectedAnchor();
    // The other body is Bullet's A and the joint's own is B, so setFrames takes them in that
    // order. The identity frames are replaced before the constraint enters the world.
    m_Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        m_Other ? m_Other->Bullet() : btTypedConstraint::getFixedBody(), m_Own->Bullet(), btTransform::getIdentity(),
        btTransform::getIdentity());
    applySettings();
    m_System.Dynamics().World().addConstraint(m_Constraint.get(), !m_HoldsWorld);
    return true;
}

void JointProxy::disconnect() {
    if (!m_Constraint) return;
    m_System.Dynamics().World().removeConstraint(m_Constraint.get());
    // A sleeping body would otherwise stay hanging where the joint had held it.
    m_Own->Bullet().activate();
    if (m_Other) m_Other->Bullet().activate();
    m_Constraint.reset();
    m_Own = m_Other = nullptr;
}

void JointProxy::applySettings() {
    m_Constraint->setFrames(FrameOn(m_Other, *m_Joint.m_ConnectedAnchor), FrameOn(m_Own, m_Joint.m_Anchor));
    m_Constraint->setOverrideNumSolverIterations(m_Joint.m_SolverIterations);
    for (int axis = 0; axis < 3; ++axis) {
        // Limits of -20 to 70 degrees become -70 to 20; swapping the ends keeps the lower one
        // first.
        const int row = k_FirstAngularAxis + axis;
        // Bullet measures these angles the other way round, and takes a reversed range for a free axis.
        if (const auto& limits = m_Joint.m_Limits)
            m_Constraint->setLimit(row, -limits->Max[axis] * k_DegToRad, -limits->Min[axis] * k_DegToRad);
        else
            m_Constraint->setLimit(row, 1, -1);
        // The motor's target speed stays at zero, so it acts as friction, resisting rotation up to
        // the given torque.
        m_Constraint->enableMotor(row, m_Joint.m_Friction > 0);
        m_Constraint->setMaxMotorForce(row, m_Joint.m_Friction);
    }
}

} // namespace Engine
