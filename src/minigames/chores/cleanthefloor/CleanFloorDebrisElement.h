#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

/// A piece of litter on the floor, which the brush sweeps away. Its collider, tagged `CleanFloorDebris`, is on its own
/// object.
class CleanFloorDebrisElement final : public Component {
public:
    /// Once the sweep has played out.
    static inline Global<Event<>> OnCleaned;

    float m_ScaleDownDuration = 0; ///< seconds
    eEase m_ScaleDownEase = eEase::Linear;
    float m_PlayAfterCleanedParticlesDelay = 0; ///< seconds after the cleaned particles
    float m_PlayCleanedParticlesDelay = 0; ///< seconds after the sweep
    Ref<ParticleSystem> m_IdleParticles, m_CleanedParticles, m_AfterCleanedParticles; ///< each optional
    Ref<SceneObject> m_ScalableBody; ///< shrunk to nothing by the sweep
    Ref<SceneObject> m_RootModel; ///< optional; its children are the looks to draw one from

    /// Still to be swept.
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool i_IsActive) { m_IsActive = i_IsActive; }
    /// Sweeps it away, unless that has begun already.
    void Cleaned();

protected:
    void OnEnable() override;

private:
    Routine clean();

    bool m_IsActive = false;
    Tween m_ScaleTween;
};

} // namespace Cellblock
