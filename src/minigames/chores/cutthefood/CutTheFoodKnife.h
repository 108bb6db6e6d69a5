#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"

namespace Engine {
class Animator;
class ParticleSystem;
class RigidBody;
} // namespace Engine

namespace Cellblock {

/// The big cleaver over the conveyor. While the finger is held it chops again and again, each swing quicker than the
/// last; a tin dents it and holds it up a moment, and the last dent breaks it to pieces.
class CutTheFoodKnife final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Damage)

    struct BoostData {
        float m_Boost = 0.5f; ///< share of the swing's time that is left at full speed
        int m_CutToBoosts = 15; ///< swings in a row to full speed
        int m_CutNow = 0;

        float Boost() const;
        void AddCut() { ++m_CutNow; }
        void ResetCut() { m_CutNow = 0; }
    };
    struct DamageData {
        float Time = 1.5f; ///< real seconds of the pause after a dent
        Ref<Engine::ParticleSystem> DamageParticles;
        bool IsDamage = false;
    };
    struct HealthData {
        int Health = 4;
        int HealthDefault = 4;

        bool IsDie() const { return Health <= 0; }
        float Progression() const;
    };
    struct DieData {
        std::vector<Ref<Engine::RigidBody>> Bodies; ///< the broken pieces, hidden until it breaks
        Ref<SceneObject> Disable; ///< the whole knife
        RangeValue Force; ///< newton seconds upwards
        RangeValue ForceTorque; ///< newton metre seconds
        Ref<Engine::ParticleSystem> Particles;
    };

    Event<CutTheFoodKnife&> OnCut; ///< at the bottom of every swing

    Ref<SceneObject> m_Rotator; ///< swings about its x
    float m_CutAngle = 0; ///< degrees about x at the bottom of a swing
    float m_TimeToAngle = 0.15f; ///< seconds of the down-swing
    float m_TimeToDefault = 0.2f; ///< seconds of the up-swing
    BoostData m_BoostData;
    Ref<Engine::Animator> m_Animator;
    DamageData m_DamageData;
    HealthData m_Health;
    DieData m_DieData;
    bool m_IsCut = false; ///< the finger is held
    bool m_IsCutAnimation = false; ///< a swing is under way
    Vec3 m_DefaultAngle{0}; ///< the rotator's Euler angles at rest
    TweenSequence m_CutTween;

    void StartCut();
    void StopCut() { m_IsCut = false; }
    /// A dent: a pause, or the break when it was the last one. Nothing during a pause.
    void StartDamage();
    /// Mends it: full health, whole again and at full swing time.
    void Clear();
    float HealthProgression() const { return m_Health.Progression(); }
    bool IsDie() const { return m_Health.IsDie(); }

protected:
    void OnCreate() override;

private:
    void cut();
    void swingEnded();
    void damageEnded();
};

} // namespace Cellblock
