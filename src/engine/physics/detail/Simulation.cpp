/*
 * Runs Bullet's world in fixed steps and decides which pairs may collide. The broadphase proposes
 * pairs, nearCallback asks MayCollide about those with an active object, and the allowed ones go
 * on to Bullet's own collision code; after Step, NoteContacts passes what touched to the log. Each
 * object's user pointer must lead to a live Participant while the object is in the world, since it
 * is read without a check. The friction and restitution rules are Bullet globals, shared by all
 * worlds in the process.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/ContactLog.h"

namespace Engine {
namespace {

constexpr float k_WorldRadius = 2000; ///< metres
// The broadphase gets room for this many when it is built, so Add refuses more.
constexpr unsigned k_MostObjects = 16384;
constexpr int k_SolverIterations = 20; ///< for contacts; a joint with more than this outvotes them and shivers
constexpr float k_RestingDepth = 0.001f; ///< metres
constexpr float k_ContactDistance = 0.005f; ///< metres

// Bullet reserves these pools up front and turns to the heap when they are full, so the sizes are
// not limits.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

const Participant& IdentityOf(const btCollisionObject& i_Object) {
    return *static_cast<const Participant*>(i_Object.getUserPointer());
}

/// Whether the first has a reason of its own to pass through the second.
bool PassesThrough(const Participant& i_Own, const Participant& i_Other) {
    const bool isLoose = i_Own.Body && i_Own.Body->IsDynamic();
    // Something with a capsule and no dynamic body, such as a walking character, passes through
    // what hangs below it in the scene, so it is not pushed by what it carries.
    if (!isLoose && i_Other.Object->IsWithin(*i_Own.Object) && i_Own.Object->Get<CapsuleCollider>()) return true;
    if (!i_Own.Body) return false;

    const LimbRole& limb = i_Own.Body->m_LimbRole;
    if (!limb.Figure) return false;
    const LimbRole* otherLimb = i_Other.Body && i_Other.Body->m_LimbRole.Figure ? &i_Other.Body->m_LimbRole : nullptr;
    // MayCollide asks both ways, so one pinned limb, or one that does not meet its own figure's,
    // is enough to let the pair pass.
    if (otherLimb && otherLimb->Figure == limb.Figure) return limb.IsPinned || !limb.MeetsOwnLimbs;
    if (i_Other.Object->IsWithin(*limb.Figure)) return true;
    // The animation decides where a pinned limb is, even if that is in a mattress: only loose things move it.
    const bool isOtherLoose = i_Other.Body && i_Other.Body->IsDynamic() && !(otherLimb && otherLimb->IsPinned);
    // A pinned limb passes through a wall or another figure's pinned limb, but a loose crate still
    // hits it.
    return limb.IsPinned && !isOtherLoose;
}

} // namespace

// The dispatcher only stores the reference to this object, which is not fully built yet. The world
// is declared last because it uses the other members, and so it is also destroyed first. The
// broadphase's last argument turns off its additional tree for ray casts.
Simulation::Simulation(const LayerTable& i_Layers)
    : m_Layers(i_Layers), m_Configuration(SmallPools()), m_Dispatcher(m_Configuration, *this),
      m_Broadphase(ToBullet(Vec3(-k_WorldRadius)), ToBullet(Vec3(k_WorldRadius)), k_MostObjects, nullptr, true),
      m_World(&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration) {
    m_Dispatcher.setNearCallback(&nearCallback);
    m_World.getSolverInfo().m_numIterations = k_SolverIterations;
    // Bullet forgets a body's contact as soon as their boxes part, so what rests must stay a little sunk, or it hops.
    m_World.getSolverInfo().m_linearSlop = k_RestingDepth;
    // Bullet now refreshes the boxes of active objects only, so whoever moves a sleeping one must
    // wake it or update its box.
    m_World.setForceUpdateAllAabbs(false);
    // Push overlaps apart without giving the bodies speed.
    m_World.getSolverInfo().m_splitImpulsePenetrationThreshold = -k_ContactDistance;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* i_A, const btCollisionObject* i_B) {
        // The geometric mean: 0.9 and 0.4 give 0.6, and a surface without friction stays slippery
        // against anything.
        return std::sqrt(i_A->getFriction() * i_B->getFriction());
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* i_A, const btCollisionObject* i_B) {
        // The bouncier surface decides, so a ball bounces on a dead floor.
        return std::max(i_A->getRestitution(), i_B->getRestitution());
    };
}

void Simulation::SetSurface(btCollisionObject& io_Object, const Collider& i_Collider) {
    io_Object.setFriction(i_Collider.Friction());
    io_Object.setRestitution(i_Collider.Bounciness());
}

void Simulation::Add(btCollisionObject& i_Object) {
    if (unsigned(m_World.getNumCollisionObjects()) >= k_MostObjects) throw std::length_error("too many colliders");
    if (btRigidBody* body = btRigidBody::upcast(&i_Object)) return m_World.addRigidBody(body);
    // Colliders without a body are filtered as static, so they form no pairs among themselves or
    // with static bodies.
    m_World.addCollisionObject(&i_Object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
}

void Simulation::Remove(btCollisionObject& i_Object) {
    // This has to come before the removal, which discards the manifolds that tell who was touching
    // the object. Sleeping neighbours would otherwise stay hanging in the air.
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &i_Object) manifold.getBody1()->activate();
        if (manifold.getBody1() == &i_Object) manifold.getBody0()->activate();
    }
    m_World.removeCollisionObject(&i_Object);
}

bool Simulation::MayCollide(const Participant& i_A, const Participant& i_B) const {
    // PassesThrough looks from one side only, so it is asked both ways and the answer does not
    // depend on the order of the pair.
    return m_Layers.Meet(i_A.Object->Layer(), i_B.Object->Layer()) && !PassesThrough(i_A, i_B) &&
           !PassesThrough(i_B, i_A);
}

void Simulation::nearCallback(btBroadphasePair& io_Pair, btCollisionDispatcher& i_Dispatcher,
                              const btDispatcherInfo& i_Info) {
    const auto& a = *static_cast<btCollisionObject*>(io_Pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<btCollisionObject*>(io_Pair.m_pProxy1->m_clientObject);
    // Two sleeping objects keep their old contacts untouched. The rules are asked again whenever
    // one is awake, so a changed layer or limb role takes effect without adding the object anew.
    if (!a.isActive() && !b.isActive()) return;
    if (static_cast<Dispatcher&>(i_Dispatcher).Owner.MayCollide(IdentityOf(a), IdentityOf(b))) {
        btCollisionDispatcher::defaultNearCallback(io_Pair, i_Dispatcher, i_Info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(io_Pair.m_algorithm, nullptr)) {
        algorithm->~btCollisionAlgorithm(); // and with it the contacts from when they did collide
        i_Dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

void Simulation::Step() {
    // With 0 substeps Bullet takes exactly one step of the given length, without saving up time or
    // interpolating.
    m_World.stepSimulation(Time::k_PhysicsStep, 0);
}

void Simulation::NoteContacts(ContactLog& io_Log) {
    const auto colliderOf = [](const btCollisionObject* i_Object, int i_Part) {
        const Participant& identity = IdentityOf(*i_Object);
        // The index tells which part of a body was touched; a collider without a body is its own
        // single part.
        return identity.Body ? identity.Body->PartAt(i_Part) : identity.Obstacle;
    };
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points for shapes that are merely near. One counts if it is within 5 mm
            // or if the last step pushed on it, which is why this belongs after Step.
            if (point.getDistance() > k_ContactDistance && point.getAppliedImpulse() == 0) continue;
            const ColliderProxy* a = colliderOf(manifold.getBody0(), point.m_index0);
            const ColliderProxy* b = colliderOf(manifold.getBody1(), point.m_index1);
            if (a && b) io_Log.Note(*a, *b, {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
            // One point for each manifold is enough, so the first that counts ends the search.
            break;
        }
    }
}

} // namespace Engine
