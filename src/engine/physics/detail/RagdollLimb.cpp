#include "engine/physics/detail/RagdollLimb.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"

namespace Engine {
namespace {

constexpr float k_PinRate = 8, k_MuscleRate = 15; ///< radians a second: the springs' natural frequencies
constexpr float k_Weightless = 0.3f; ///< the pin from which a limb neither sags nor minds the scenery
constexpr float k_OnTarget = 0.004f; ///< metres and radians
constexpr float k_Teleport = 1; ///< metres in a frame
constexpr float k_LimpFriction = 0.15f; ///< newton metres a kilogram
constexpr float k_CreepSpeed = 0.25f; ///< metres a second
constexpr int k_LimpIterations = 20;

/// The speed after one step of a damped spring, solved implicitly so that no stiffness can blow it up.
Vec3 Spring(Vec3 i_Speed, Vec3 i_Error, float i_Rate, float i_Damper) {
    const float turn = i_Rate * Time::k_PhysicsStep;
    const float dampingRatio = Lerp(0.15f, 0.7f, i_Damper);
    return (i_Speed + i_Error * (i_Rate * turn)) / (1 + 2 * dampingRatio * turn + turn * turn);
}

Pose LocalPoseOf(const SceneObject& i_Object) {
    return {i_Object.LocalPosition(), i_Object.LocalRotation()};
}

} // namespace

BodyProxy* RagdollLimb::proxy() const {
    return m_Muscle.Body ? BodyProxy::Of(*m_Muscle.Body) : nullptr;
}

void RagdollLimb::Unmap() {
    SceneObject* bone = m_Muscle.Target;
    const std::optional<Pose> mapped = std::exchange(m_Mapped, std::nullopt);
    if (!bone || !mapped) return;
    if (bone->LocalPosition() == mapped->Position) bone->SetLocalPosition(m_Animated->Position);
    if (bone->LocalRotation() == mapped->Rotation) bone->SetLocalRotation(m_Animated->Rotation);
}

void RagdollLimb::Snap() {
    m_Target = m_Muscle.Target->WorldPose();
    m_Muscle.Body->Object().SetWorldPose(m_Target);
    if (m_Parent)
        m_Muscle.Joint->SetConnectedAnchor(m_Parent->m_Muscle.Target->InverseTransformPoint(m_Target.Position));
}

void RagdollLimb::Follow(float i_Pin, bool i_IsLimp) {
    BodyProxy* body = proxy();
    if (!body) return;
    const Pose before = std::exchange(m_Target, m_Muscle.Target->WorldPose());
    body->m_LimbRole.IsPinned = i_Pin >= k_Weightless;
    // Bones that have no limb, and clips that stretch, move the point at which a limb hangs from its parent.
    if (m_Parent && !i_IsLimp)
        m_Muscle.Joint->SetConnectedAnchor(m_Parent->m_Muscle.Target->InverseTransformPoint(m_Target.Position));
    if (!body->IsDynamic()) return;

    body->Refresh();
    const Vec3 move = m_Target.Position - before.Position;
    const float share = !i_IsLimp && Length(move) > k_Teleport ? 1 : i_Pin;
    if (share > 0) body->Carry(move * share, Slerp(Quat(), m_Target.Rotation * Inverse(before.Rotation), share));
    body->Show(Time::PhysicsBlend());
}

void RagdollLimb::Map(float i_Weight) {
    if (i_Weight <= 0 || !proxy()) return;
    SceneObject& bone = *m_Muscle.Target;
    const SceneObject& limb = m_Muscle.Body->Object();
    if (!Differ(bone.WorldPose(), limb.WorldPose(), k_OnTarget / 4)) return;

    m_Animated = LocalPoseOf(bone);
    bone.SetRotation(Slerp(bone.Rotation(), limb.Rotation(), i_Weight));
    if (!m_Parent || m_Muscle.MapsPosition) bone.SetPosition(Lerp(bone.Position(), limb.Position(), i_Weight));
    m_Mapped = LocalPoseOf(bone);
}

void RagdollLimb::Drive(float i_Pin, float i_Strength) {
    BodyProxy* body = proxy();
    if (!body || !body->IsDynamic()) return;
    body->Refresh();
    body->SetGravityScale(1 - Clamp01(i_Pin / k_Weightless));

    // A muscle knows only the angle to its parent; a pin knows the bone's place in the world.
    BodyProxy* parent = m_Parent ? m_Parent->proxy() : nullptr;
    Quat wanted = m_Target.Rotation;
    Vec3 carriedSpin{0};
    if (parent) {
        const Quat parentStray = m_Parent->m_Muscle.Body->Rotation() * Inverse(m_Parent->m_Target.Rotation);
        wanted = Slerp(parentStray * wanted, wanted, i_Pin);
        carriedSpin = m_Parent->m_Muscle.Body->AngularVelocity() * (1 - i_Pin);
    }
    const float turnRate = k_MuscleRate * (parent ? std::max(i_Strength, i_Pin / 2) : i_Pin);
    const Pose& pose = body->Simulated();
    const Vec3 turnError = RotationVector(wanted * Inverse(pose.Rotation));
    const Vec3 center = body->CenterOfMass();
    const Vec3 error = m_Target.Position + m_Target.Rotation * center - (pose.Position + pose.Rotation * center);

    btRigidBody& bullet = body->Bullet();
    if ((i_Pin > 0 && Length(error) > k_OnTarget) || (turnRate > 0 && Length(turnError) > k_OnTarget))
        bullet.activate();
    if (!bullet.isActive()) return;
    const float damper = m_Muscle.MuscleDamper;
    const Vec3 spin = FromBullet(bullet.getAngularVelocity()) - carriedSpin;
    bullet.setLinearVelocity(
        ToBullet(Spring(FromBullet(bullet.getLinearVelocity()), error, k_PinRate * i_Pin, damper)));
    bullet.setAngularVelocity(ToBullet(carriedSpin + Spring(spin, turnError, turnRate, damper)));
}

bool RagdollLimb::IsSlow() const {
    return !m_Muscle.Body || Length(m_Muscle.Body->Velocity()) < k_CreepSpeed;
}

void RagdollLimb::Sleep() {
    if (BodyProxy* body = proxy()) body->Bullet().setActivationState(ISLAND_SLEEPING);
}

void RagdollLimb::Configure(const SceneObject& i_Figure, bool i_IsLimp, bool i_MeetsOwnLimbs, int i_SolverIterations) {
    BodyProxy* body = proxy();
    if (!body) return;
    body->m_LimbRole = {&i_Figure, !i_IsLimp, i_MeetsOwnLimbs};
    m_Muscle.Body->SetDrag(0.1f, i_IsLimp ? 2.f : 0.5f);
    if (!m_Parent) return;
    // While alive the animation may bend a joint any way it likes.
    m_Muscle.Joint->SetLimits(i_IsLimp ? std::optional(m_Limits) : std::nullopt);
    m_Muscle.Joint->SetFriction(i_IsLimp ? k_LimpFriction * m_Muscle.Body->Mass() : 0);
    m_Muscle.Joint->SetSolverIterations(i_IsLimp ? std::max(i_SolverIterations, k_LimpIterations) : i_SolverIterations);
}

} // namespace Engine
