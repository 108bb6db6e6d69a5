#pragma once

#include "engine/tween/Tween.h"
#include "hub/arcade/ArcadeMachineFighterController.h"
#include "minigame/characters/CharacterPlayerBase.h"

namespace Cellblock {

/// The spot in the middle of the arcade game on which the player's fighter stands, strikes and takes hits.
class ArcadeMachinePlayerController final : public Component {
public:
    using AnimationEventData = ArcadeMachineFighterController::AnimationEventData;

    static constexpr int k_FullHealth = 3;

    /// The squash with which the fighter turns round.
    struct RotateAnimationData {
        float m_TimeToScale = 0; ///< seconds
        float m_Scale = 1; ///< of his height
        eEase m_EaseToScale = eEase::OutQuad;
        float m_TimeToScale1 = 0; ///< seconds back to his full height
        eEase m_EaseToScale1 = eEase::OutQuad;
        Tween m_Tweens;

        void Play(SceneObject& i_Fighter);
    };

    /// The knock-back of a hit that he survives.
    struct GetHitAnimationData {
        float Time = 0; ///< seconds each way
        float Move = 0; ///< metres
        Tween Tweens;
    };

    /// His strike lands.
    Event<ArcadeMachinePlayerController&, const AnimationEventData&> OnCreatedHit;

    RotateAnimationData m_RotateAnimationData;
    Ref<ArcadeMachineFighterController> m_FighterController;
    CharacterController::DieForceData m_DieData;
    Template<CharacterPlayerBase> m_Prefab;
    GetHitAnimationData m_GetHitAnimationData;
    float m_TimeInvulnerabilityAfterGetHit = 0.15f; ///< seconds

    bool IsDie() const { return m_Health <= 0; }
    int HealthCount() const { return m_Health; }
    /// Null before the first game.
    Engine::Animator* Animator() const { return m_Player ? &m_Player->Animator() : nullptr; }
    float AttackDistance() const { return m_FighterController->AttackDistance(); }
    bool IsLeft() const;
    void SetIsLeft(bool i_IsLeft);

    /// Puts a new fighter, at full health, in place of the last.
    void Init();
    /// Turns to that side and strikes.
    void CreateHit(bool i_IsLeft);
    /// False if the hit is not taken: he is down already, or has only just been hit.
    bool GetHit(Vec3 i_Direction);

private:
    void knockBack(Vec3 i_Direction);
    void animationCallback(CharacterController& i_Character, const std::string& i_Text);

    Ref<CharacterPlayerBase> m_Player;
    int m_Health = 0;
    bool m_IsInvulnerability = false;
};

} // namespace Cellblock
