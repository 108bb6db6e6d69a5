#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class Collider;
class RigidBody;
} // namespace Engine

namespace Cellblock {

class HitMasterEnemy;

/// A thrown knife. It flies straight, or homes onto the point of a thug that it was aimed at, spinning, and sticks in
/// whatever body it meets; off a wall or the floor it drops.
class HitMasterKnife final : public Component {
public:
    struct RotationData {
        Ref<SceneObject> Rotation; ///< the part that spins
        float Speed = 0; ///< degrees a second
    };
    struct ThrowToEnemyData {
        bool IsWork = false; ///< in flight
        Vec3 Direction{0, 0, 1};
        Ref<Cellblock::HitMasterEnemy> HitMasterEnemy; ///< null on a straight throw
        Ref<Engine::Collider> Collider;
        Vec3 HitPoint{0}; ///< in the collider's space
        Vec3 HitPointGlobal{0};
    };

    float m_Velocity = 0; ///< metres a second
    float m_HitForce = 25; ///< newton seconds given to a body it strikes
    Ref<RigidBody> m_Body; ///< kinematic until it drops
    Ref<Engine::Collider> m_BasicCollider; ///< may be null; on once it drops
    RotationData m_RotationData;
    Ref<SceneObject> m_HitPosition; ///< the blade's point; may be null
    ThrowToEnemyData m_ThrowToEnemyData;

    Vec3 HitPosition() const;
    void Throw(Vec3 i_Dir);
    /// Homes onto the point, given in the collider's space.
    void Throw(HitMasterEnemy& i_HitMasterEnemy, Collider& i_Collider, Vec3 i_HitPoint);

protected:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& i_Other) override;

private:
    void startFlight();
    bool refreshAim();

    Tween m_RotationTween;
};

} // namespace Cellblock
