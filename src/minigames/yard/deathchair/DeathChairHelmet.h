#pragma once

#include "framework/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Cellblock {

/// The helmet on the prisoner's head: it carries the shock's lightning, and jumps off when it is pulled free.
class DeathChairHelmet final : public Component {
public:
    float m_BreakAnimationTime = 0.4f; ///< seconds
    float m_BreakAnimationJumpPower = 1.5f; ///< metres
    Ref<Engine::ParticleSystem> m_DieLighting;

    /// Goes over to the new parent, keeping where it is, and jumps onto it.
    void StartBreakAnimation(SceneObject& i_Parent);
    void PlayDieLighting();
    void StopDieLighting();
};

} // namespace Cellblock
