/*
 * Caches a collider's shape, pose, bounds, layer and body, and passes changes on to its rigid body
 * or to Bullet. Each update raises two flags: trigger tests clear one through MarkTested, the
 * simulation clears the other in PrepareStep. A collider with a body notifies that body's proxy,
 * while a solid one without a body is given a Bullet object of its own.
 */
#include "engine/physics/detail/ColliderProxy.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace Engine {
namespace {

void Reconsider(RigidBody* i_Body) {
    if (BodyProxy* proxy = i_Body ? BodyProxy::Of(*i_Body) : nullptr) proxy->MarkShapeStale();
}

} // namespace

ColliderProxy::ColliderProxy(Collider& i_Collider)
    : m_Collider(i_Collider), m_Object(i_Collider.Object()), m_System(GetSystem<PhysicsSystem>()),
      m_Serial(m_System.Add(*this)) {
    Reconsider(i_Collider.AttachedBody());
}

ColliderProxy::~ColliderProxy() {
    removeObstacle();
    Reconsider(m_Body);
    m_System.Remove(*this);
}

void ColliderProxy::update() {
    const Vec3 scale = m_Object.WorldScale();
    // A fresh ScaledShape replaces the old one, so PrepareStep can tell by comparing pointers that
    // an obstacle's shape is outdated.
    if (m_IsShapeStale || scale != m_Scale) m_Shape = std::make_shared<ScaledShape>(m_Collider.Shape(), scale);
    m_Scale = scale;
    m_Pose = ScaledShape::Place(m_Collider.Shape(), m_Object);
    m_Bounds = m_Shape->BoundsAt(m_Pose);
    m_PoseVersion = m_Object.PoseVersion();
    m_Layer = m_Object.Layer();

    RigidBody* body = m_Collider.AttachedBody();
    // The body left behind must rebuild without this collider; the one joined hears of it through
    // NoticeChange.
    if (body != m_Body) Reconsider(std::exchange(m_Body, body));
    if (BodyProxy* proxy = body ? BodyProxy::Of(*body) : nullptr) proxy->NoticeChange(*this);

    m_IsStale = m_IsShapeStale = false;
    m_IsUntested = m_IsUnsimulated = true;
}

void ColliderProxy::MarkTested() {
    m_IsUntested = false;
    m_TestedAt = m_Pose.Position;
}

void ColliderProxy::PrepareStep() {
    if (!std::exchange(m_IsUnsimulated, false)) {
        if (m_Obstacle) m_Obstacle->Bullet.forceActivationState(ISLAND_SLEEPING);
        return;
    }
    const bool isObstacle = IsSolid() && !m_Body;
    if (m_Obstacle && (!isObstacle || m_Obstacle->Shape != m_Shape)) removeObstacle();
    if (!isObstacle) return;

    const bool isNew = !m_Obstacle;
    if (isNew) m_Obstacle = std::make_unique<Obstacle>(Participant{&m_Object, nullptr, this}, m_Shape);
    btCollisionObject& bullet = m_Obstacle->Bullet;
    bullet.setWorldTransform(ToBullet(m_Pose));
    Simulation::SetSurface(bullet, m_Collider);
    // Kinematic and awake for this one step, which wakes whatever it touches.
    bullet.forceActivationState(ACTIVE_TAG);
    // An obstacle already in the world needs just its pose and surface renewed.
    if (!isNew) return;
    bullet.setCollisionShape(&m_Shape->Bullet());
    bullet.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setUserPointer(&m_Obstacle->Identity);
    m_System.Dynamics().Add(bullet);
}

void ColliderProxy::removeObstacle() {
    // Bullet's world holds a plain pointer to the object, so removal comes before destruction.
    if (m_Obstacle) m_System.Dynamics().Remove(m_Obstacle->Bullet);
    m_Obstacle.reset();
}

} // namespace Engine
