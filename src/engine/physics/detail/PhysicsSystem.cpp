/*
 * Runs the physics step: it simulates if there is a dynamic body, tests triggers against the
 * resulting poses, and then reports trigger and collision hooks. After physics, bodies show a
 * blend of their last two poses. Proxies register themselves here through plain pointers and must
 * remove themselves before they die. Colliders() refreshes the cached state that the simulation
 * and the trigger tests read.
 */
#include "engine/physics/detail/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/JointProxy.h"

namespace Engine {
namespace {

Vec3 SweptMove(const ColliderProxy& i_Collider) {
    const Collider& owner = i_Collider.Owner();
    return owner.IsTrigger() && owner.IsFast() ? i_Collider.UntestedMove() : Vec3(0);
}

} // namespace

void PhysicsSystem::Run(ePhase i_Phase) {
    if (i_Phase == ePhase::PhysicsStep) {
        if (std::ranges::any_of(m_Bodies, &BodyProxy::IsDynamic)) simulate();
        testTriggers();
        m_Triggers.Report();
        // Runs even when nothing was simulated, so that contacts left from the last simulated step
        // still get their exit.
        m_Collisions.Report();
    } else if (i_Phase == ePhase::AfterPhysics) {
        for (BodyProxy* body : m_Bodies) body->Show(Time::PhysicsBlend());
    }
}

int PhysicsSystem::Add(ColliderProxy& i_Collider) {
    m_Colliders.push_back(&i_Collider);
    // Serials only rise and new colliders go to the back, which keeps the list sorted for the
    // binary search in Remove.
    return ++m_LastSerial;
}

void PhysicsSystem::Remove(ColliderProxy& i_Collider) {
    m_Colliders.erase(std::ranges::lower_bound(m_Colliders, i_Collider.Serial(), {}, &ColliderProxy::Serial));
}

void PhysicsSystem::Remove(BodyProxy& i_Body) {
    // Constraints refer to the Bullet body, so joints let go while it still exists.
    for (JointProxy* joint : m_Joints) joint->Release(i_Body);
    std::erase(m_Bodies, &i_Body);
}

const std::vector<ColliderProxy*>& PhysicsSystem::Colliders() {
    for (ColliderProxy* collider : m_Colliders) collider->Refresh();
    return m_Colliders;
}

Simulation& PhysicsSystem::Dynamics() {
    if (!m_Simulation) m_Simulation = std::make_unique<Simulation>(m_CollidingLayers);
    return *m_Simulation;
}

void PhysicsSystem::SetLayerRule(int i_A, int i_B, bool i_Collide, bool i_Trigger) {
    m_CollidingLayers.Set(i_A, i_B, i_Collide);
    m_TriggeringLayers.Set(i_A, i_B, i_Trigger);
    // Forces a retest of colliders at rest, which would otherwise keep the trigger result they had
    // under the old rule.
    for (ColliderProxy* collider : m_Colliders) collider->MarkStale();
}

std::optional<SurfacePoint> PhysicsSystem::CastAtScenery(const Ray& i_Ray, float i_Length, const Participant& i_Mover) {
    const Bounds reach = Swept({i_Ray.Origin, i_Ray.Origin}, i_Ray.Direction * i_Length);
    std::optional<SurfacePoint> nearest;
    for (ColliderProxy* collider : m_Colliders) {
        if (!reach.Overlaps(collider->WorldBounds()) || !collider->IsSolid() || collider->Body()) continue;
        if (!Dynamics().MayCollide(i_Mover, {&collider->Object(), nullptr, collider})) continue;
        // Each hit shortens the ray for the colliders that follow, so a later hit is never farther
        // away.
        if (const auto hit = CastRay(i_Ray, nearest ? nearest->Distance : i_Length, collider->Placed())) nearest = hit;
    }
    return nearest;
}

void PhysicsSystem::simulate() {
    // Colliders go first, because refreshing them tells bodies that their shapes are outdated.
    // Joints come after the bodies, whose centres of mass and wakefulness they read.
    for (ColliderProxy* collider : Colliders()) collider->PrepareStep();
    for (BodyProxy* body : m_Bodies) body->PrepareStep();
    for (JointProxy* joint : m_Joints) joint->PrepareStep();
    Dynamics().Step();
    for (BodyProxy* body : m_Bodies) body->FinishStep();
    Dynamics().NoteContacts(m_Collisions);
}

void PhysicsSystem::testTriggers() {
    // Side by side in memory, since every trigger is held against all of them.
    std::vector<Bounds> reaches;
    // Each reach extends backwards over the untested move. A box now spanning 2.5 to 3.5 that
    // moved by 3 reaches from -0.5 to 3.5.
    reaches.reserve(m_Colliders.size());
    for (const ColliderProxy* collider : Colliders())
        reaches.push_back(Swept(collider->WorldBounds(), -SweptMove(*collider)));

    for (size_t i = 0; i < m_Colliders.size(); ++i) {
        if (!m_Colliders[i]->Owner().IsTrigger()) continue;
        const Vec3 min = reaches[i].Min, max = reaches[i].Max;
        for (size_t j = 0; j < m_Colliders.size(); ++j) {
            const Bounds& other = reaches[j];
            if (other.Min.x > max.x || other.Max.x < min.x || other.Min.z > max.z || other.Max.z < min.z) continue;
            if (other.Min.y > max.y || other.Max.y < min.y) continue;
            // Two triggers meet once, at the lower index; a trigger and a non-trigger meet
            // whatever their order. This also keeps a trigger from being tested against itself.
            if (j > i || !m_Colliders[j]->Owner().IsTrigger()) testPair(*m_Colliders[i], *m_Colliders[j]);
        }
    }
    // Waits until all pairs are done, since testPair reads the flags and moves of both sides.
    for (ColliderProxy* collider : m_Colliders) collider->MarkTested();
}

void PhysicsSystem::testPair(const ColliderProxy& i_Trigger, const ColliderProxy& i_Other) {
    if (i_Trigger.IsEmpty() || i_Other.IsEmpty() || &i_Trigger.Object() == &i_Other.Object()) return;
    if (i_Trigger.Body() && i_Trigger.Body() == i_Other.Body()) return;
    if (!m_TriggeringLayers.Meet(i_Trigger.Layer(), i_Other.Layer())) return;

    const ContactLog::Detail* last = m_Triggers.Last(i_Trigger, i_Other);
    // If neither side has changed, the last result stands and is noted again, or the pair would
    // exit. A passing contact is tested anew, so it can end even when both are at rest.
    if (!i_Trigger.IsUntested() && !i_Other.IsUntested() && !(last && last->IsPassing)) {
        if (last) m_Triggers.Note(i_Trigger, i_Other, {});
        return;
    }

    const bool overlaps = Overlap(i_Trigger.Placed(), i_Other.Placed());
    std::optional<SurfacePoint> met;
    // Only a new pair needs the sweep; for a known one, overlap alone decides between stay and
    // exit. If both are fast, the other is swept and this trigger is held at its current place.
    if (!last) {
        const bool isOtherSwept = SweptMove(i_Other) != Vec3(0);
        const ColliderProxy &swept = isOtherSwept ? i_Other : i_Trigger, &still = isOtherSwept ? i_Trigger : i_Other;
        PlacedShape start = swept.Placed();
        start.At.Position -= SweptMove(swept);
        met = Sweep(start, SweptMove(swept), still.Placed());
    }
    // The distance along the sweep sets the order of enter hooks, so triggers crossed at 1 and 4
    // metres report in that order. Without a sweep hit the order is 0.
    if (overlaps || met)
        m_Triggers.Note(i_Trigger, i_Other, {.Order = met ? met->Distance : 0, .IsPassing = !overlaps});
}

} // namespace Engine
