#pragma once

#include "engine/tween/Tween.h"
#include "minigame/characters/CharacterController.h"

namespace Engine {
class Collider;
class NavAgent;
class ParticleSystem;
class MeshRenderer;
} // namespace Engine

namespace Cellblock {

class CharacterStealthMasterEnemy;

/// A place a guard patrols to. Only its position is walked to; its bounds are for whoever reads them.
class StealthMasterMovePoint final : public Component {
public:
    Ref<SceneObject> m_LeftRotationBound, m_RightRotationBound;

    Vec3 Position() const { return Object().Position(); }
    Vec3 Direction() const;
    Vec3 LeftRotationBoundDirection() const;
    Vec3 RightRotationBoundDirection() const;
};

/// A guard's view: while the player stays inside, a ring runs down, an attention sign shows, and then it reports once.
class StealthMasterEnemyViewArea final : public Component {
public:
    struct ProgressionData {
        float Time = 0.35f; ///< seconds for the ring to run down
        float TimeAttention = 0.2f; ///< seconds of the attention sign before the report
        float TimeNow = 0; ///< seconds in view so far
        Ref<SceneObject> RootProgression, RootAttention;
        Ref<MeshRenderer> m_Progression; ///< its material's "_Progress" runs from 1 to 0

        float FullTime() const { return Time + TimeAttention; }
    };

    using TriggerEvent = Event<>;
    /// Some guard has seen the player.
    static inline Global<TriggerEvent> OnTrigger;
    /// This guard has seen the player.
    Event<> OnTriggerLocal;

    std::vector<Ref<Collider>> m_Collider; ///< the first decides whether the view is on
    ProgressionData m_ProgressionData;
    Ref<CharacterStealthMasterEnemy> m_CharacterStealthMasterEnemy;
    int m_TriggerCount = 0;

    void Deactivate();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    void refresh();
};

/// A guard of the sneak: he patrols, screams when his view catches the player, and falls to the knife.
class CharacterStealthMasterEnemy : public CharacterController {
public:
    /// `DangerSomewhere` and `DangerSpecific` are never entered.
    enum class eState { Idle, DangerSomewhere, DangerSpecific, FoundPlayer, Dead, GotoExit };
    /// `CheckPointTrigger` acts as `CheckPointLoad`: the guard is gone without a trace.
    enum class eDieType { Knife, CheckPointTrigger, CheckPointLoad };

    struct DieData {
        float Delay = 0; ///< seconds before the fall
        CharacterController::DieForceData DieForceData;
    };

    Ref<NavAgent> Agent;
    Ref<StealthMasterEnemyViewArea> ViewArea;
    bool m_DisableViewArea = false; ///< a guard who never sees
    Ref<Collider> m_Collider; ///< his body, tagged Police
    std::vector<Ref<StealthMasterMovePoint>> m_MovePoints;
    bool IsHitEnabled = true; ///< the knife passes him by while false
    float MoveSpeed = 1.5f; ///< metres a second
    float RotationSpeed = 360; ///< degrees a second
    Vec2 ChangePositionPeriodRange{2, 3}; ///< seconds
    float ScreamDelay = 0; ///< seconds
    Ref<ParticleSystem> KilledParticles;
    DieData m_DieData;

    float ChangePositionPeriod() const { return m_ChangePositionPeriod; }
    eState State() const { return m_State; }
    /// Runs the new state's entry action; the present state is ignored.
    void SetState(eState i_State);
    /// Runs the present state's entry action again: in Idle this starts the patrol.
    void ActivateEnemy();
    Ref<StealthMasterMovePoint> CurrentMovePoint() const { return m_CurrentMovePoint; }

    virtual void GotoExit(Vec3 i_Position);
    virtual void Die(Vec3 i_Dir, eDieType i_DieType);
    /// His own view has caught the player.
    void OnViewAreaTriggered();

protected:
    void OnEnable() override;

    void playAnimation(std::string i_Trigger, float i_Delay);

private:
    void enterState();
    void changePositionIdle();
    void stopAgent();
    void hideView();

    float m_ChangePositionPeriod = 0;
    Ref<StealthMasterMovePoint> m_CurrentMovePoint;
    Tween m_ChangePositionTween;
    eState m_State = eState::Idle;
};

/// The reach of the player's knife: it reports a guard who may be stabbed.
class StealthMasterHitTrigger final : public Component {
public:
    using TriggerEvent = Event<CharacterStealthMasterEnemy&>;
    static inline Global<TriggerEvent> OnTrigger;

    Ref<Collider> m_Collider;

    void Deactivate();

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& i_Other) override;
};

} // namespace Cellblock
