#pragma once

#include "framework/config/RangeValue.h"
#include "minigame/characters/CharacterController.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

class MasterThiefPlayer;
class TriggerGameObject;

/// A guard of the records basement. He patrols his points with a pause at each, reports the player when his view
/// catches him, runs at him once the alarm is raised, and reports the touch of his hands. At the end he stops and
/// glares at the player.
class MasterThiefEnemy final : public Component {
public:
    enum class eState { Wait, GotoPoint, IdlePoint, RunToPlayer, Angry };

    struct IdleData {
        float Velocity = 1; ///< metres a second on patrol
        RangeValue IdleTime{1, 2}; ///< real seconds of each pause
        Ref<SceneObject> Points; ///< its children are the patrol points, in order
        int PointIndex = 0; ///< the point being walked to
    };

    struct RunToPlayerData {
        RangeValue Velocity{3, 3}; ///< metres a second, drawn once per alarm
        float AngularSpeed = 720; ///< degrees a second
        float TimeToUpdatePositionTarget = 0.35f; ///< seconds between two aims at the player
        float TimeToUpdatePositionTargetNow = 0; ///< seconds since the last aim
        bool IsRandomPosition = false;
        float RandomPosition = 0; ///< metres off the player, at most, on x and on z
    };

    using EnemyEvent = Event<MasterThiefEnemy&>;
    /// The guard saw the player.
    static inline Global<EnemyEvent> OnViewTrigger;
    /// The running guard touched the player.
    static inline Global<EnemyEvent> OnAttackTrigger;

    static constexpr float k_ArrivedDistance = 0.1f; ///< metres from a patrol point at which he stops there
    static constexpr float k_AngryDelay = 0.35f; ///< real seconds before he turns to glare
    static constexpr float k_AngryTurnTime = 0.35f; ///< real seconds

    Ref<CharacterController> m_Controller;
    Ref<NavAgent> m_Agent;
    Ref<TriggerGameObject> m_ViewTrigger;
    Ref<TriggerGameObject> m_AttackTrigger; ///< switched on only while he runs
    IdleData m_IdleData;
    RunToPlayerData m_RunToPlayerData;

    eState State() const { return m_State; }
    bool IsAttentionState() const { return m_State == eState::RunToPlayer; }
    /// The child of the patrol points at `PointIndex`, wrapping; none without points.
    SceneObject* PatrolTarget() const;
    /// The alarm: he runs at the player. A guard already running ignores it.
    void StartAttention(MasterThiefPlayer& i_Player);
    /// The end: he stops where he is and, if he ran at the player, turns to glare at the look.
    void SetAngry(SceneObject& i_Look);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine beginPatrol();
    void startPatrolMove();
    void pauseEndedCallback();
    void reAim();
    Routine turnAngry(Ref<SceneObject> i_Look);
    void viewUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void attackUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    Animator* animator() const;

    eState m_State = eState::Wait;
    Ref<MasterThiefPlayer> m_Player;
};

} // namespace Cellblock
