/*
 * Holds a joint's settings and, while the component is enabled, the proxy built from it; the
 * setters write fields and do not call the proxy.
 */
#include "engine/physics/Joint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/JointProxy.h"

namespace Engine {

Joint::Joint(Ref<RigidBody> i_ConnectedBody, Vec3 i_Anchor)
    : m_ConnectedBody(std::move(i_ConnectedBody)), m_Anchor(i_Anchor) {}

Joint::~Joint() = default;

RigidBody* Joint::ConnectedBody() const {
    return m_ConnectedBody;
}

void Joint::SetAnchor(Vec3 i_Anchor) {
    m_Anchor = i_Anchor;
}

// Without a set point, the anchor is carried through world space into the connected object's, so
// the result changes as the two objects move apart; with no connected body it is a world point.
Vec3 Joint::ConnectedAnchor() const {
    if (m_ConnectedAnchor) return *m_ConnectedAnchor;
    const Vec3 anchor = Object().TransformPoint(m_Anchor);
    return m_ConnectedBody ? m_ConnectedBody->Object().InverseTransformPoint(anchor) : anchor;
}

void Joint::SetConnectedAnchor(Vec3 i_Anchor) {
    m_ConnectedAnchor = i_Anchor;
}

void Joint::SetLimits(std::optional<JointLimits> i_Limits) {
    m_Limits = i_Limits;
}

void Joint::SetFriction(float i_Torque) {
    m_Friction = i_Torque;
}

void Joint::SetSolverIterations(int i_Iterations) {
    m_SolverIterations = std::max(i_Iterations, 1);
}

void Joint::OnEnable() {
    m_Proxy = std::make_unique<JointProxy>(*this);
}

void Joint::OnDisable() {
    m_Proxy.reset();
}

} // namespace Engine
