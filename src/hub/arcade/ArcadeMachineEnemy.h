#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/RangeValue.h"
#include "hub/arcade/ArcadeMachineFighterController.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {

/// An enemy in the arcade game: walks up to the player, who stands at local x 0, and strikes until felled.
class ArcadeMachineEnemy final : public Component {
public:
    using AnimationEventData = ArcadeMachineFighterController::AnimationEventData;

    enum class eEnemyState {
        GotoPlayer,
        WaitToHit, ///< has arrived, and strikes
        Hit, ///< stopped
        GetHit,
    };

    /// An enemy's strike lands.
    static inline Global<Event<ArcadeMachineEnemy&, const AnimationEventData&>> OnCreatedHit;
    Event<ArcadeMachineEnemy&> OnDie;

    Ref<CharacterController> m_CharacterController;
    Ref<ArcadeMachineFighterController> m_FighterController;
    RangeValue m_DelayToAttack; ///< seconds from arriving to the first strike
    RangeValue m_DelayToNextAttacks; ///< seconds from one strike's landing to the next strike
    CharacterController::DieForceData m_DieData;
    int m_Health = 1;

    bool IsDie() const { return m_Health <= 0; }
    eEnemyState StateEnemy() const { return m_EnemyStateState; }
    Engine::Animator* Animator() const { return &m_CharacterController->Animator(); }

    /// Says how fast to walk, in metres a second, and to which local x. A second call keeps the first values.
    void Init(float i_Velocity, float i_AttackPosition);
    void Hit(Vec3 i_Direction);
    void StopMove();

protected:
    void OnEnable() override;
    void OnStart() override { StartRoutine(walkIn()); }

private:
    struct MovementData {
        float Velocity = 0;
        float AttackPosition = 0;
        Tween MoveTween;
    };

    Routine walkIn();
    void startMove(float i_Delay);
    void killMove();
    void strike();
    void arrivedCallback();
    void animationCallback(CharacterController& i_Character, const std::string& i_Text);

    std::optional<MovementData> m_MovementData;
    eEnemyState m_EnemyStateState = eEnemyState::GotoPlayer;
};

} // namespace Cellblock
