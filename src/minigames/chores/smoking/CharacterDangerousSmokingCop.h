#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/GameConstants.h"
#include "framework/config/RangeValue.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {

class CharacterPlayerDangerousSmoking;
class DangerousSmokingV2;
class MoveByPath;
class TriggerGameObject;

/// A guard who patrols in spells of walking and standing, and screams at a smoker in his sight cone. His object needs a
/// rigid body for the cone's contacts to reach him.
class CharacterDangerousSmokingCop final : public CharacterWithSkin {
public:
    enum class eState { Walk, Idle, Scream, GotoExit };

    Event<> OnScreamStart;

    Ref<MoveByPath> m_MoveByPath;
    float m_Velocity = 1.5f; ///< metres a second
    Ref<CharacterPlayerDangerousSmoking> m_CharacterPlayerDangerousSmoking; ///< whom he watches in the level
    RangeValue m_WalkTime; ///< seconds
    RangeValue m_IdleTime; ///< seconds
    Ref<SceneObject> m_TriggerGO; ///< the sight cone
    Ref<SceneObject> m_ExitPath; ///< he leaves by its children
    float m_RotationVelocity = 220; ///< degrees a second, on the exit path
    Ref<TriggerGameObject>
        m_TriggerPlayer; ///< covers his route: until the cone shows, he waits for the player to leave
    Ref<DangerousSmokingV2> m_DangerousSmokingV2; ///< when set, he watches this part's smoker instead

    eState State() const { return m_State; }
    bool IsScream() const { return m_State == eState::Scream; }

    /// Shows the cone at its authored size.
    void ShowTrigger();
    void HideTrigger();
    /// Stops screaming and hides the cone.
    void Reset();
    /// Stops watching for good, and walks off.
    void GotoExit();

    void SkinUpdated() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    void startPeriod(eState i_State);
    void setBool(GameConstants::eAnimatorDangerousSmokingCop i_Parameter, bool i_Value);
    bool isPlayerInTheWay() const;
    bool canStartScream() const;
    Vec3 screamPosition() const;
    void startScream();
    Tween shrinkTrigger();
    void triggerPlayerUpdatedCallback();

    float m_StateTime = 0; ///< seconds left of the present spell
    eState m_State = eState::Walk;
    int m_PlayerTriggerCount = 0; ///< the player's colliders in the cone
    TweenSequence m_ExitTween;
    Tween m_ScaleTween;
    std::optional<Vec3> m_TriggerScale; ///< the cone's, from before it was first shrunk
};

} // namespace Cellblock
