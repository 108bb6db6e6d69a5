#pragma once

#include "framework/Game.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

/// Celebrates every completed mini-game.
class MiniGameCompletedParticles final : public Component {
public:
    Ref<ParticleSystem> m_Particles;
    float m_DelaySimple = 0.2f; ///< seconds

protected:
    void OnEnable() override;

private:
    Routine playLater();
    void gameResetCallback();
};

} // namespace Cellblock
