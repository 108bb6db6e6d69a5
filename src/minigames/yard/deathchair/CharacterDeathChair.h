#pragma once

#include "framework/config/MusclePropData.h"
#include "framework/config/RangeValue.h"
#include "minigame/characters/CharacterWithSkin.h"

#include <vector>

namespace Engine {
class RigidBody;
}

namespace Cellblock {

class DeathChairHelmet;

/// The prisoner strapped into the electric chair. His ragdoll holds him in the seat by arms, hands and legs; a shock
/// frees his arms to flail while pulses knock his limbs about; once freed he runs out along a path.
class CharacterDeathChair final : public CharacterWithSkin {
public:
    struct DieAnimationData {
        RangeValue Delay; ///< seconds between pulses
        RangeValue Force; ///< newton seconds on a limb
        ChanceValue ChanceForce; ///< that a limb is pushed in a pulse
    };

    static constexpr const char* k_Walk = "Walk"; ///< the animator's bool
    static constexpr int k_HitPulses = 2;
    static constexpr int k_DeathPulses = 9999; ///< as good as endless

    Ref<DeathChairHelmet> m_DeathChairHelmet;
    std::vector<Ref<SceneObject>> m_PointsRun; ///< the way out, in order
    float m_VelocityRun = 4; ///< metres a second
    MusclePropData m_MusclePropData; ///< his ragdoll's weights once seated
    DieAnimationData m_DieAnimationData;

    /// Pulses still to come.
    int DieAnimationCount() const { return m_DieAnimationCount; }
    bool IsShaking() const { return m_DieAnimationCount > 0; }

    /// A short shock.
    void PlayHitAnimation();
    /// A shock that lasts as long as the level.
    void PlayDeath();
    /// The helmet flies off to that place.
    void BreakHelmet(SceneObject& i_Position);
    /// Lets go of the ragdoll and runs the path.
    void RunFromRoom();
    void SkinUpdated() override;

private:
    void shock(int i_Count);
    Routine pulses();
    void seat();
    void strap();

    int m_DieAnimationCount = 0;
    std::vector<Ref<Engine::RigidBody>> m_Bodies;
    bool m_HasBodies = false;
};

} // namespace Cellblock
