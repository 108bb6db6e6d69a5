/*
 * Keeps a Bullet body and a scene object in step. PrepareStep takes in outside changes and feeds a
 * kinematic body's movement to Bullet; FinishStep reads a dynamic body's result back; Show blends
 * the last two poses onto the object. Poses kept here are those of the object's origin, whereas
 * Bullet's transform sits at the centre of mass. The pose last shown is remembered, so that a
 * write by other code can be told from the proxy's own. Collider changes only mark the shape
 * stale, and Refresh rebuilds it.
 */
#include "engine/physics/detail/BodyProxy.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace Engine {
namespace {

constexpr float k_SamePose = 1e-4f; ///< metres and radians
constexpr float k_SamePart = 2e-3f;
constexpr float k_Teleport = 1; ///< metres in a step, beyond which a kinematic body is not taken to have a speed
constexpr float k_RestingSpeed = 0.1f, k_RestingSpin = 0.5f;
constexpr float k_SmallestRadius = 0.01f; ///< metres; bounds the inertia of a body with next to no shape

void ReattachColliders(const SceneObject& i_Object) {
    for (const Collider* collider : i_Object.GetAllInChildren<Collider>())
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->MarkStale();
}

btVector3 FreeAxes(glm::bvec3 i_Frozen) {
    return ToBullet(Vec3(1) - Vec3(i_Frozen));
}

} // namespace

BodyProxy::BodyProxy(RigidBody& i_Body)
    : m_Body(i_Body), m_Object(i_Body.Object()),
      m_System(GetSystem<PhysicsSystem>()), m_Identity{&m_Object, this, nullptr} {
    m_Bullet.setUserPointer(&m_Identity);
    // Bullet would otherwise put the world's gravity on the body when it is added, over the one
    // set by SetGravityScale.
    m_Bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_Bullet.setSleepingThresholds(k_RestingSpeed, k_RestingSpin);
    SwitchKind();
    m_System.Add(*this);
    ReattachColliders(m_Object);
}

BodyProxy::~BodyProxy() {
    m_System.Remove(*this);
    m_System.Dynamics().Remove(m_Bullet);
    ReattachColliders(m_Object);
}

ColliderProxy* BodyProxy::PartAt(int i_Index) const {
    // With a single part any index means that part. Otherwise a negative index turns into a huge
    // unsigned one and gives null, like any other beyond the end.
    if (m_Parts.size() == 1) i_Index = 0;
    const Collider* collider = size_t(i_Index) < m_Parts.size() ? m_Parts[size_t(i_Index)].Owner.Get() : nullptr;
    return collider ? ColliderProxy::Of(*collider) : nullptr;
}

// Only ever raises the stale flag. An unlisted collider matters if it is solid and convex; a
// listed one if it no longer is, has another shape, or has shifted against the body by more than
// the tolerance.
void BodyProxy::NoticeChange(const ColliderProxy& i_Collider) {
    const auto part =
        std::ranges::find(m_Parts, &i_Collider.Owner(), [](const Part& i_Part) { return i_Part.Owner.Get(); });
    const bool belongs = i_Collider.IsSolid() && i_Collider.Shape()->Convex();
    if (part == m_Parts.end())
        m_IsShapeStale |= belongs;
    else
        m_IsShapeStale |= !belongs || part->Shape != i_Collider.Shape() ||
                          Differ(part->Local, toLocal(i_Collider.Placed().At), k_SamePart);
}

void BodyProxy::ApplySettings() {
    const float mass = IsDynamic() ? m_Body.m_Mass : 0;
    btVector3 inertia(0, 0, 0);
    if (!m_Parts.empty()) m_Shape.calculateLocalInertia(mass, inertia);
    // Bullet reads an inertia of 0 as unable to turn, so a body without parts needs a floor: 2
    // kilograms get at least 0.0002 about each axis. For a kinematic body the floor is 0 as well.
    inertia.setMax(ToBullet(Vec3(mass * k_SmallestRadius * k_SmallestRadius)));
    m_Bullet.setMassProps(mass, inertia);
    m_Bullet.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    m_Bullet.updateInertiaTensor();
    // Bullet's damping is the fraction lost in a second, so a rate of 1 becomes about 0.63, and a
    // rate of 0 loses nothing.
    m_Bullet.setDamping(1 - std::exp(-m_Body.m_Drag), 1 - std::exp(-m_Body.m_AngularDrag));
    m_Bullet.setLinearFactor(FreeAxes(m_Body.m_Constraints.Position));
    m_Bullet.setAngularFactor(FreeAxes(m_Body.m_Constraints.Rotation));
    // Axes that have just been locked may still carry speed, which is dropped here and for the
    // spin below.
    m_Bullet.setLinearVelocity(m_Bullet.getLinearVelocity() * m_Bullet.getLinearFactor());
    m_Bullet.setAngularVelocity(m_Bullet.getAngularVelocity() * m_Bullet.getAngularFactor());
    SetGravityScale(m_GravityScale);
    m_Bullet.activate();
}

// Starts afresh from the object's pose: both ends of the blend are set to it, and the body counts
// as not yet stepped. The constructor comes here too, before the body is in any world.
void BodyProxy::SwitchKind() {
    if (m_Bullet.isInWorld()) m_System.Dynamics().Remove(m_Bullet);
    m_Previous = m_Current = m_Object.WorldPose();
    rememberShown();
    placeBullet();
    m_Bullet.setLinearVelocity({0, 0, 0});
    m_Bullet.setAngularVelocity({0, 0, 0});
    m_Bullet.clearForces();
    // Forced, because a plain state change does not get a body out of `DISABLE_DEACTIVATION`,
    // which PrepareStep gives to moving kinematic bodies.
    m_Bullet.forceActivationState(ACTIVE_TAG);
    ApplySettings();
    m_HasBeenStepped = false;
    m_System.Dynamics().Add(m_Bullet);
}

void BodyProxy::SetGravityScale(float i_Scale) {
    m_GravityScale = i_Scale;
    m_Bullet.setGravity(ToBullet(Physics::k_Gravity * (m_Body.m_UsesGravity ? i_Scale : 0)));
}

void BodyProxy::Refresh() {
    // Writes come first, since rebuildShape places the body from the current pose.
    if (IsDynamic() && m_Object.PoseVersion() != m_ShownVersion) adoptWrites();
    if (m_IsShapeStale) rebuildShape();
}

Pose BodyProxy::toLocal(const Pose& i_World) const {
    const Quat inverse = Inverse(m_Object.Rotation());
    return {inverse * (i_World.Position - m_Object.Position()), inverse * i_World.Rotation};
}

void BodyProxy::rebuildShape() {
    std::vector<Part> parts;
    Vec3 centers{0};
    for (Collider* collider : m_Object.GetAllInChildren<Collider>()) {
        ColliderProxy* proxy = ColliderProxy::Of(*collider);
        if (!proxy) continue;
        proxy->Refresh();
        if (proxy->Body() != &m_Body || !proxy->IsSolid() || !proxy->Shape()->Convex()) continue;
        parts.push_back({collider, proxy->Shape(), toLocal(proxy->Placed().At)});
        centers += proxy->Shape()->BoundsAt(parts.back().Local).Center();
        Simulation::SetSurface(m_Bullet, *collider);
    }
    // A plain average of the parts' bounds centres, whatever their size: centres at 0 and 2 give
    // 1. The lower bound of 1 avoids dividing by zero without parts.
    m_CenterOfMass = centers / std::max(float(parts.size()), 1.f);

    // Bullet's cached contacts refer to the child shapes, so the body stays out of the world while
    // they are swapped.
    m_System.Dynamics().Remove(m_Bullet);
    while (m_Shape.getNumChildShapes() > 0) m_Shape.removeChildShapeByIndex(0);
    m_Shape.recalculateLocalAabb();
    m_Parts = std::move(parts);
    for (const Part& part : m_Parts)
        m_Shape.addChildShape(ToBullet(Pose{part.Local.Position - m_CenterOfMass, part.Local.Rotation}),
                              &part.Shape->Bullet());
    btVector3 min, max;
    m_Shape.getAabb(btTransform::getIdentity(), min, max);
    // Half the shortest side of the bounds: 0.1 for a box of 0.2 by 1 by 3. stopAtScenery uses it
    // as the body's radius.
    m_Thickness = (max - min)[(max - min).minAxis()] / 2;

    placeBullet();
    ApplySettings();
    m_System.Dynamics().Add(m_Bullet);
    m_IsShapeStale = false;
}

void BodyProxy::adoptWrites() {
    // Once it is being simulated, a parent's move is no reason to follow: only a write to the object itself is.
    const bool followsParent = !m_HasBeenStepped && !m_LimbRole.Figure;
    const Pose now = m_Object.WorldPose();
    // A changed local position shows that the object itself was written to, not just a parent.
    // Position and rotation are judged apart, so writing one leaves the other to the simulation.
    const bool takesPosition = (followsParent || m_Object.LocalPosition() != m_ShownLocal.Position) &&
                               Distance(now.Position, m_Shown.Position) > k_SamePose;
    const bool takesRotation = (followsParent || m_Object.LocalRotation() != m_ShownLocal.Rotation) &&
                               Differ({{}, now.Rotation}, {{}, m_Shown.Rotation}, k_SamePose);
    // Both ends of the blend jump together, so a teleport is not drawn as a slide.
    if (takesPosition) m_Previous.Position = m_Current.Position = now.Position;
    if (takesRotation) m_Previous.Rotation = m_Current.Rotation = now.Rotation;
    // Done even if nothing is adopted: the shown pose is then where a parent dragged the object,
    // and Show notices the difference and puts the simulated pose back.
    rememberShown();
    if (!takesPosition && !takesRotation) return;
    placeBullet();
    m_Bullet.activate();
}

void BodyProxy::rememberShown() {
    m_Shown = m_Object.WorldPose();
    m_ShownLocal = {m_Object.LocalPosition(), m_Object.LocalRotation()};
    m_ShownVersion = m_Object.PoseVersion();
}

void BodyProxy::placeBullet() {
    const btTransform transform = ToBullet(Pose{centerAt(m_Current), m_Current.Rotation});
    m_Bullet.setWorldTransform(transform);
    // With both transforms equal, Bullet sees no movement to derive a speed from.
    m_Bullet.setInterpolationWorldTransform(transform);
    m_Bullet.updateInertiaTensor();
}

void BodyProxy::Carry(Vec3 i_Move, Quat i_Turn) {
    // Shifting both ends keeps the blend's own motion and shows the move at once. The turn is
    // about the object's origin.
    for (Pose* pose : {&m_Previous, &m_Current})
        *pose = {pose->Position + i_Move, glm::normalize(i_Turn * pose->Rotation)};
    placeBullet();
    m_WasCarried = true;
}

void BodyProxy::Show(float i_Blend) {
    if (!IsDynamic()) return;
    Refresh();
    const Pose pose{Lerp(m_Previous.Position, m_Current.Position, i_Blend),
                    Lerp(m_Previous.Rotation, m_Current.Rotation, i_Blend)};
    if (!Differ(pose, m_Shown, k_SamePose / 10)) return;
    m_Object.SetWorldPose(pose);
    // Without this, the next Refresh would take the proxy's own write for a teleport.
    rememberShown();
}

void BodyProxy::PrepareStep() {
    Refresh();
    if (IsDynamic()) {
        if (std::exchange(m_WasCarried, false)) m_System.Dynamics().World().updateSingleAabb(&m_Bullet);
        return;
    }
    m_Previous = std::exchange(m_Current, m_Object.WorldPose());
    const bool hasMoved = Differ(m_Previous, m_Current, k_SamePose / 10);
    // A kinematic body at rest is put to sleep so that it does not keep the bodies touching it
    // awake.
    m_Bullet.forceActivationState(hasMoved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    m_Bullet.setLinearVelocity({0, 0, 0});
    m_Bullet.setAngularVelocity({0, 0, 0});
    // Bullet works out a kinematic body's speed from where it was before.
    m_Bullet.setWorldTransform(ToBullet(Pose{centerAt(m_Current), m_Current.Rotation}));
    // A first step or a long jump counts as a teleport: placing the body again leaves no distance
    // to turn into speed, which would fling whatever it touches.
    if (!m_HasBeenStepped || Distance(m_Previous.Position, m_Current.Position) > k_Teleport) placeBullet();
}

void BodyProxy::FinishStep() {
    m_HasBeenStepped = true;
    if (!IsDynamic()) return;
    // A sleeping body keeps both ends equal and so stands still in the blend.
    m_Previous = m_Current;
    if (m_Bullet.isActive()) {
        const Pose center = FromBullet(m_Bullet.getWorldTransform());
        // Goes back from the centre of mass to the object's origin: a centre at height 3, with an
        // unturned offset of 1 upwards, puts the object at 2.
        m_Current = {center.Position - center.Rotation * m_CenterOfMass, center.Rotation};
        stopAtScenery();
    }
    Show(1);
}

/// A small, quick body can cross a wall between two steps, and Bullet's cure for that leaves out compound shapes.
void BodyProxy::stopAtScenery() {
    const Vec3 from = centerAt(m_Previous), to = centerAt(m_Current);
    const float length = Distance(from, to);
    // A move no longer than the half thickness needs no cast; this also keeps a length of 0 out of
    // the division below.
    if (m_Parts.empty() || length <= m_Thickness) return;
    const auto hit = m_System.CastAtScenery({from, (to - from) / length}, length, m_Identity);
    if (!hit) return;

    // Sets the centre one half thickness off the surface: for a wall at x = 5 facing -x and a
    // thickness of 0.1, a centre that reached 6 along x returns to 4.9.
    m_Current.Position += hit->Point + hit->Normal * m_Thickness - to;
    placeBullet();
    const Vec3 velocity = FromBullet(m_Bullet.getLinearVelocity());
    // Negative only when heading into the surface, so a body already leaving keeps its velocity.
    // At 10 metres a second straight in and a restitution of 0.5 it leaves at 5; speed along the
    // surface is untouched.
    const float into = std::min(Dot(velocity, hit->Normal), 0.f);
    m_Bullet.setLinearVelocity(ToBullet(velocity - hit->Normal * into * (1 + m_Bullet.getRestitution())));
}

} // namespace Engine
