#pragma once

#include "engine/core/System.h"
#include "engine/physics/detail/ContactLog.h"
#include "engine/physics/detail/ShapeQueries.h"
#include "engine/physics/detail/Simulation.h"

namespace Engine {

class JointProxy;

/// The enabled colliders, bodies and joints, each in the order they were enabled, and the physics step over them.
/// Queries and triggers go through the colliders directly, so they see poses as they are; Bullet's world is made and
/// stepped only once there is a body.
class PhysicsSystem final : public System {
public:
    void Run(ePhase i_Phase) override;

    /// Returns the collider's serial number.
    int Add(ColliderProxy& i_Collider);
    void Add(BodyProxy& i_Body) { m_Bodies.push_back(&i_Body); }
    void Add(JointProxy& i_Joint) { m_Joints.push_back(&i_Joint); }
    void Remove(ColliderProxy& i_Collider);
    void Remove(BodyProxy& i_Body);
    void Remove(JointProxy& i_Joint) { std::erase(m_Joints, &i_Joint); }

    /// Every collider, brought up to date.
    const std::vector<ColliderProxy*>& Colliders();
    Simulation& Dynamics();
    bool LayersCollide(int i_A, int i_B) const { return m_CollidingLayers.Meet(i_A, i_B); }
    void SetLayerRule(int i_A, int i_B, bool i_Collide, bool i_Trigger);
    /// The nearest collider without a body that the mover would collide with. For use during a step.
    std::optional<SurfacePoint> CastAtScenery(const Ray& i_Ray, float i_Length, const Participant& i_Mover);

private:
    void simulate();
    void testTriggers();
    void testPair(const ColliderProxy& i_Trigger, const ColliderProxy& i_Other);

    LayerTable m_CollidingLayers, m_TriggeringLayers;
    std::unique_ptr<Simulation> m_Simulation;
    std::vector<ColliderProxy*> m_Colliders;
    std::vector<BodyProxy*> m_Bodies;
    std::vector<JointProxy*> m_Joints;
    int m_LastSerial = 0;
    ContactLog m_Triggers{ContactLog::eKind::Trigger};
    ContactLog m_Collisions{ContactLog::eKind::Collision};
};

} // namespace Engine
