/*
 * Keeps a body's settings and passes them, with pushes and velocities, to a proxy that exists
 * while the component is enabled. Setters store the value first, so one changed while disabled
 * takes effect when the next proxy is built. Whatever reads or pushes the simulated body goes
 * through dynamicProxy, whose null for a kinematic or disabled body turns a push into nothing and
 * a question into a resting answer.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"

namespace Engine {
namespace {

// Bullet takes a mass of 0 as immovable, so a dynamic body must stay above it.
constexpr float k_Lightest = 0.001f; ///< kilograms

bool IgnoresMass(eForceMode i_Mode) {
    return i_Mode == eForceMode::Acceleration || i_Mode == eForceMode::VelocityChange;
}

bool IsInstant(eForceMode i_Mode) {
    return i_Mode == eForceMode::Impulse || i_Mode == eForceMode::VelocityChange;
}

} // namespace

RigidBody::RigidBody(float i_Mass, bool i_IsKinematic)
    : m_Mass(std::max(i_Mass, k_Lightest)), m_IsKinematic(i_IsKinematic) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float i_Mass) {
    m_Mass = std::max(i_Mass, k_Lightest);
    applySettings();
}

void RigidBody::SetKinematic(bool i_IsKinematic) {
    // Acts only on a real change, because SwitchKind wipes the body's velocity and pending forces.
    if (std::exchange(m_IsKinematic, i_IsKinematic) != i_IsKinematic && m_Proxy) m_Proxy->SwitchKind();
}

void RigidBody::SetUseGravity(bool i_UsesGravity) {
    m_UsesGravity = i_UsesGravity;
    applySettings();
}

void RigidBody::SetDrag(float i_Linear, float i_Angular) {
    m_Drag = i_Linear;
    m_AngularDrag = i_Angular;
    applySettings();
}

void RigidBody::SetConstraints(BodyConstraints i_Constraints) {
    m_Constraints = i_Constraints;
    applySettings();
}

Vec3 RigidBody::Position() const {
    const BodyProxy* proxy = dynamicProxy();
    return proxy ? proxy->Simulated().Position : Object().Position();
}

Quat RigidBody::Rotation() const {
    const BodyProxy* proxy = dynamicProxy();
    return proxy ? proxy->Simulated().Rotation : Object().Rotation();
}

Vec3 RigidBody::Velocity() const {
    BodyProxy* proxy = dynamicProxy();
    return proxy ? FromBullet(proxy->Bullet().getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 i_Velocity) {
    // Asks for the difference as an impulse: going from 3 to 5 metres a second at 2 kilograms
    // applies 4 newton seconds. Bullet leaves locked axes out of an impulse.
    AddForce(i_Velocity - Velocity(), eForceMode::VelocityChange);
}

Vec3 RigidBody::AngularVelocity() const {
    BodyProxy* proxy = dynamicProxy();
    return proxy ? FromBullet(proxy->Bullet().getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 i_Velocity) {
    BodyProxy* proxy = dynamicProxy();
    if (!proxy) return;
    btRigidBody& body = proxy->Bullet();
    // Bullet stores this velocity as given, so the locked axes have to be zeroed here.
    body.setAngularVelocity(ToBullet(i_Velocity) * body.getAngularFactor());
    body.activate();
}

bool RigidBody::IsSleeping() const {
    BodyProxy* proxy = dynamicProxy();
    return !proxy || !proxy->Bullet().isActive();
}

void RigidBody::AddForce(Vec3 i_Force, eForceMode i_Mode) {
    BodyProxy* proxy = dynamicProxy();
    if (!proxy) return;
    btRigidBody& body = proxy->Bullet();
    // Bullet divides by the mass; multiplying by it first cancels that out.
    const btVector3 force = ToBullet(IgnoresMass(i_Mode) ? i_Force * m_Mass : i_Force);
    IsInstant(i_Mode) ? body.applyCentralImpulse(force) : body.applyCentralForce(force);
    body.activate();
}

void RigidBody::AddTorque(Vec3 i_Torque, eForceMode i_Mode) {
    BodyProxy* proxy = dynamicProxy();
    if (!proxy) return;
    btRigidBody& body = proxy->Bullet();
    btVector3 torque = ToBullet(i_Torque);
    if (IgnoresMass(i_Mode)) {
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // Multiplying the vector from the left of the basis turns it into the body's axes, where
        // the inertia is a plain factor for each axis; the basis then turns it back to the world.
        // Bullet's division by the inertia leaves the requested spin.
        torque = basis * ((torque * basis) * body.getLocalInertia());
    }
    IsInstant(i_Mode) ? body.applyTorqueImpulse(torque) : body.applyTorque(torque);
    body.activate();
}

void RigidBody::AddRelativeTorque(Vec3 i_Torque, eForceMode i_Mode) {
    AddTorque(Rotation() * i_Torque, i_Mode);
}

void RigidBody::AddExplosionForce(float i_Force, Vec3 i_Center, float i_Radius, float i_Upwards, eForceMode i_Mode) {
    BodyProxy* proxy = dynamicProxy();
    if (!proxy) return;
    const Vec3 away = FromBullet(proxy->Bullet().getCenterOfMassPosition()) - i_Center;
    // The share falls in a straight line: 1 metre away with a radius of 4 gives 0.75. The upward
    // shift bends the direction but does not count in the distance.
    const float share = i_Radius > 0 ? Clamp01(1 - Length(away) / i_Radius) : 1;
    AddForce(Normalized(away + k_Up * i_Upwards) * i_Force * share, i_Mode);
}

void RigidBody::OnEnable() {
    m_Proxy = std::make_unique<BodyProxy>(*this);
}

void RigidBody::OnDisable() {
    m_Proxy.reset();
}

BodyProxy* RigidBody::dynamicProxy() const {
    if (!m_Proxy || m_IsKinematic) return nullptr;
    // Catches up with writes to the object's pose and with changed colliders first, so that a push
    // or a reading applies to the body as it now stands.
    m_Proxy->Refresh();
    return m_Proxy.get();
}

void RigidBody::applySettings() {
    if (m_Proxy) m_Proxy->ApplySettings();
}

} // namespace Engine
