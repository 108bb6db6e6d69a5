#pragma once

#include "framework/Game.h"

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
} // namespace Engine

namespace Cellblock {

class NewParentAnimation;

/// A smoker's prop. Its owner decides when it smokes, and moves it between the anchors of hand and mouth.
class Cigarette final : public Component {
public:
    Ref<Cellblock::NewParentAnimation> NewParentAnimation;
    Ref<RigidBody> Body; ///< may be null
    Ref<Engine::Collider> Collider; ///< may be null
    Ref<ParticleSystem> m_SmokeParticles;

    bool IsSmoke() const { return m_IsSmoke; }
    void StartSmoke();
    void StopSmoke();

private:
    bool m_IsSmoke = false;
};

} // namespace Cellblock
