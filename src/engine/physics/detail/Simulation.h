#pragma once

#include "engine/physics/detail/LayerTable.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

class BodyProxy;
class Collider;
class ColliderProxy;
class ContactLog;
class SceneObject;

/// Who one of Bullet's objects is, by way of its user pointer: a body, or a collider that has none.
struct Participant {
    SceneObject* Object;
    BodyProxy* Body;
    ColliderProxy* Obstacle;
};

/// Bullet's world, set up so that a run repeats exactly, and the rules of who collides with whom.
class Simulation final {
public:
    explicit Simulation(const LayerTable& i_Layers);

    static void SetSurface(btCollisionObject& io_Object, const Collider& i_Collider);

    void Add(btCollisionObject& i_Object);
    /// Wakes whatever was resting on it.
    void Remove(btCollisionObject& i_Object);
    btDiscreteDynamicsWorld& World() { return m_World; }

    bool MayCollide(const Participant& i_A, const Participant& i_B) const;
    void Step();
    void NoteContacts(ContactLog& io_Log);

private:
    struct Dispatcher final : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration& i_Configuration, const Simulation& i_Owner)
            : btCollisionDispatcher(&i_Configuration), Owner(i_Owner) {}
        const Simulation& Owner;
    };

    static void nearCallback(btBroadphasePair& io_Pair, btCollisionDispatcher& i_Dispatcher,
                             const btDispatcherInfo& i_Info);

    const LayerTable& m_Layers;
    btDefaultCollisionConfiguration m_Configuration;
    Dispatcher m_Dispatcher;
    bt32BitAxisSweep3 m_Broadphase; ///< Bullet's usual tree orders its nodes by address
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World;
};

} // namespace Engine
