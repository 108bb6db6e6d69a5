#pragma once

#include "framework/Game.h"
#include "hub/arcade/ArcadeMachineFighterAnimationSettings.h"

#include <optional>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// Drives the animator of a fighter in the arcade game, the player's or an enemy's.
class ArcadeMachineFighterController final : public Component {
public:
    enum class eSkinAnimationEventType { CreateHit };
    enum class eHitType { HandLeft, HandRight, LegLeft, LegRight };
    /// The animator's parameters go by these names.
    enum class eAnimatorParameters { Walk, IdleIndex, WalkIndex, CreateHit, CreateHitIndex, GetHit, GetHitIndex };

    /// What a clip's event says, as JSON: {"EventType":0,"HitType":3} is a kick landing with the right leg.
    struct AnimationEventData {
        eSkinAnimationEventType EventType = eSkinAnimationEventType::CreateHit;
        eHitType HitType = eHitType::HandLeft;

        /// None for a text of any other form. A missing member reads as 0.
        static std::optional<AnimationEventData> FromText(const std::string& i_Text);
        std::string ToText() const;
    };

    ArcadeMachineFighterAnimationSettings m_AnimationSettings;

    static std::string NameOf(eAnimatorParameters i_Parameter);

    float AttackDistance() const { return m_AnimationSettings.AttackDistance; }

    // Each does nothing without an animator.
    void StartIdleAnimation(Animator* i_Animator) const;
    void StartMoveAnimation(Animator* i_Animator) const;
    /// Unless the limb is left to chance, legs and hands take turns.
    void StartHitAnimation(Animator* i_Animator, bool i_IsRandomLegOrHand);

protected:
    void OnStart() override;

private:
    bool m_IsNextHitLeg = false;
};

} // namespace Cellblock
