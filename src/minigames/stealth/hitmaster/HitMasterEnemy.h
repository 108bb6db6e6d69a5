#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/MusclePropData.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterController.h"

#include <vector>

namespace Engine {
class Animator;
class Collider;
class NavAgent;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class HitMasterPlayer;

/// A thug of the dream fight. He waits at his point until he or a companion is hit, then walks at the player and
/// strikes; knives wear him down, and one in the head fells him at once.
class HitMasterEnemy final : public Component {
public:
    enum class eState { Wait, GotoPlayer, GetHit, WaitToAttack, Attack };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Dead, Walk, WalkIndex, Attack, GetHit)
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, CreatedHit)

    struct HealthData {
        int Health = 5;
    };
    struct AnimatorData {
        std::vector<int> m_WalkIndexes; ///< the walks to draw from
    };
    struct AIData {
        struct AttackData {
            float Distance = 0; ///< metres from the player at which he stops to strike
            float Delay = 0; ///< real seconds before each strike
            Engine::Tween Tween; ///< the strike that is due
        };
        struct GetHitData {
            float Distance = 0.35f; ///< metres of the push back
            float Time = 0.3f; ///< seconds of the push
            float DelayAfter = 0.5f; ///< seconds before he walks again
            Engine::Tween Tweens; ///< the push and the pause after it
        };

        Ref<NavAgent> Agent;
        AttackData Attack;
        GetHitData GetHit;
        Vec3 MoveTarget{0};
    };
    struct ParticlesData {
        Template<> Hit, CriticalHit; ///< effects that play by themselves
        Ref<ParticleSystem> Glow; ///< stopped at his death
    };

    /// The enemy, and whether the hit killed him. Raised at every hit he takes.
    static inline Global<Event<HitMasterEnemy&, bool>> OnDamaged;

    Ref<CharacterController> m_CharacterController;
    MusclePropData m_DefaultMuscleData;
    HealthData m_HealthData;
    CharacterController::DieForceData m_DieForce;
    AnimatorData m_AnimatorData;
    AIData m_AIData;
    ParticlesData m_ParticlesData;

    bool IsDie() const { return m_HealthData.Health <= 0; }
    eState State() const { return m_State; }
    Engine::Animator& Animator() const;

    /// Sets him on the player, if he is still waiting.
    void Activate(HitMasterPlayer& i_CharacterPlayer);
    /// A knife has struck the collider, flying along the direction, at the point.
    void Hit(Collider& i_Collider, Vec3 i_Dir, Vec3 i_HitPoint);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine startRagdoll();
    void gotoPlayer();
    void prepareAttack();
    void attack();
    void getHit(Vec3 i_Dir);
    void clearTweens();
    void animationCallback(CharacterController& i_Character, const std::string& i_Event);

    eState m_State = eState::Wait;
    Ref<HitMasterPlayer> m_CharacterPlayer;
};

} // namespace Cellblock
