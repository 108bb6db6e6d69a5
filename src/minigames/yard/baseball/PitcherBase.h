#pragma once

#include "framework/Game.h"
#include "minigames/yard/baseball/BaseballBall.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// Throws balls at a point.
class PitcherBase : public Component {
public:
    /// The ball, and the seconds until it gets there.
    Event<BaseballBall&, float> OnShoot;

    Template<BaseballBall> m_BaseballBallPrefab;

    virtual void Shoot(Vec3 /*i_Target*/) {}

protected:
    void sendShootEvent(BaseballBall& i_Ball, float i_Time) { OnShoot.Raise(i_Ball, i_Time); }
};

/// A machine that fires a ball straight at the point.
class PitcherMachine final : public PitcherBase {
public:
    float m_ShootVelocity = 0; ///< metres a second
    Ref<ParticleSystem> m_ShootParticles; ///< optional
    Ref<Animator> m_Animator; ///< optional; "Attack" is fired on it
    Ref<SceneObject> m_BallStart; ///< where a new ball appears, and how it is turned

    void Shoot(Vec3 i_Target) override;
};

} // namespace Cellblock
