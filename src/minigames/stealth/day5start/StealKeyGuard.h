#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {

class CharacterMoveController;
class StealProgression;
class TriggerGameObject;

/// A guard who walks his beat with the keys on his belt, turns to stare at whoever walks into his view, and loses the
/// keys to someone who stands behind him, unseen, for long enough.
class StealKeyGuard final : public CharacterWithSkin {
public:
    enum class eState { WaitStart, Move, GotoExit };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Attention)

    struct MoveData {
        RangeValue Velocity; ///< metres a second, drawn for each leg
        float VelocityRotation = 0; ///< degrees a second
        RangeValue DelayToRotation; ///< seconds of standing before each turn, drawn for each leg
        int PathIndex = 0; ///< the point being walked to; authored as the one before the first
    };
    struct StealProgressionData {
        float Time = 3; ///< seconds of stealing that the keys take
        float TimeNow = 0; ///< seconds stolen so far; it never falls
        bool IsHaveStealTrigger = false; ///< the player stands in the steal area
        bool PlayerInAttention = false; ///< some guard sees the player
        Ref<SceneObject> Root; ///< the dial's, shown when the theft begins
        Ref<Cellblock::StealProgression> StealProgression;

        float Progression() const { return std::clamp(TimeNow / Time, 0.f, 1.f); }
        bool CanSteal() const { return IsHaveStealTrigger && !PlayerInAttention; }
        bool IsCompleted() const { return TimeNow > Time; }
    };

    /// The guard, whether he sees the player, whether the player is in his steal area.
    Event<StealKeyGuard&, bool, bool> OnStealUpdated;
    /// The guard, whether he still has his keys.
    Event<StealKeyGuard&, bool> OnKeyUpdated;

    Ref<SceneObject> m_Path; ///< its children are the beat's points
    MoveData m_MoveData;
    Ref<SceneObject> m_Keys; ///< he has them while this is there and active
    Ref<TriggerGameObject> m_StealTrigger;
    Ref<TriggerGameObject> m_AttentionTrigger; ///< his view
    Ref<SceneObject> m_ExitPath;
    Ref<Cellblock::CharacterMoveController> m_CharacterMoveController; ///< for the walk out
    float m_AttentionRotationLerpPower = 3; ///< per second, of the turn towards what he sees
    StealProgressionData m_StealProgressionData;
    Ref<SceneObject> m_AttentionGO; ///< what his view holds
    eState m_State = eState::WaitStart;

    bool IsHaveAttention() const { return m_State == eState::Move && m_AttentionGO; }
    bool HaveKeys() const;
    void SetHaveKeys(bool i_HaveKeys);
    bool HaveSteal() const { return HaveKeys() && m_StealProgressionData.IsHaveStealTrigger; }

    /// Sets off on his beat.
    void StartMove();
    /// Shows his dial and opens his eyes.
    void StartAttention();
    /// Walks off, blind to everything.
    void Exit();
    void PlayerHaveAttention(bool i_IsHave) { m_StealProgressionData.PlayerInAttention = i_IsHave; }

    void SkinUpdated() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void nextLeg();
    void attentionCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void stealCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Other);
    void raiseStealUpdated() {
        OnStealUpdated.Raise(*this, IsHaveAttention(), m_StealProgressionData.IsHaveStealTrigger);
    }

    TweenSequence m_MoveTweens;
};

} // namespace Cellblock
