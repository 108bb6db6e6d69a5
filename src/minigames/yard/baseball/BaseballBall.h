#pragma once

#include "framework/Game.h"

namespace Engine {
class ParticleSystem;
class RigidBody;
} // namespace Engine

namespace Cellblock {

class BaseballTargetLinker;
class ExplosionTimeTrigger;

/// The pitched ball. Once batted it flies in an arc into its target, following it if it moves, and bounces off.
class BaseballBall final : public Component {
public:
    Ref<ParticleSystem> HitParticles; ///< at the bat
    Ref<ParticleSystem> ExplosionParticles; ///< at the target
    Ref<RigidBody> Body; ///< kinematic until it strikes or is struck
    float m_ShootToTargetPower = 1; ///< metres: the height of the arc
    float m_ShootToTargetVelocity = 35; ///< metres a second
    Ref<ExplosionTimeTrigger> m_ExplosionTimeTrigger; ///< optional
    /// The bounce. Its direction points back into the target, so both are authored below 0.
    float m_ShootBackForce = 0, m_ShootBackY = 0;
    Ref<SceneObject> m_FakeParent; ///< carries the ball along with the target

    /// Flies to the target and calls back on arrival.
    void ShootToTarget(BaseballTargetLinker& i_Linker, Action i_Callback);

private:
    void arrived(Vec3 i_Direction, Action i_Callback);
};

} // namespace Cellblock
