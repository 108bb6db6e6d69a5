#pragma once

#include "engine/tween/Tween.h"
#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

class CharacterStealthMasterEnemy;
class NewParentAnimation;

/// The player of the stealth level: he walks with the stick, stabs the guard the knife's reach reports, runs faster
/// for a moment after each kill, and falls when a guard sees him.
class CharacterStealthMasterPlayer final : public CharacterPlayerRun {
public:
    struct HitAccelerationData {
        float m_AccelerationNow = 1; ///< times the walking speed
        float m_Buff = 1.4f; ///< at the peak
        float m_TimeToBuff = 0.1f; ///< seconds
        float m_TimeBuff = 0.8f; ///< seconds held at the peak
        float m_TimeToNormal = 0.3f; ///< seconds
        Tween m_Tweens;

        float Acceleration() const { return m_AccelerationNow; }
    };

    using CameraShakeEvent = Event<float, float, float>;
    /// A stab has landed: the amplitude, frequency and seconds of the shake that goes with it.
    static inline Global<CameraShakeEvent> OnCameraShake;

    std::vector<int> m_StabAnimationTypes; ///< values of "StabType"
    float m_DashDuration = 0.2f; ///< seconds from the start of a strike to the kill
    float m_DelayAfterStab = 0.3f; ///< seconds after the kill before the next strike
    float m_KillEnemyCameraShakeAmplitude = 1, m_KillEnemyCameraShakeDrequency = 1,
          m_KillEnemyCameraShakeDuration = 0.2f;
    Ref<SceneObject> m_Knife;
    Ref<NewParentAnimation> m_NewParentKnifeAnimation;
    HitAccelerationData m_HitAccelerationData;
    bool m_IsActive = true; ///< a strike may start
    bool m_IsDie = false; ///< caught, for good

    float Velocity() const override;
    void UpdateSkin() override;

protected:
    void OnEnable() override;

private:
    void onHitTriggerEntered(CharacterStealthMasterEnemy& i_Police);
    void onTriggerEnemyArea();
    Routine strike(Ref<CharacterStealthMasterEnemy> i_Police);
    void startBuff();
};

} // namespace Cellblock
