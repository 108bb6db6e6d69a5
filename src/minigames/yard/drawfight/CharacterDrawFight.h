#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterBase;
class CharacterController;
class HealthBar;

/// One of the two fighters of the yard fight: his health, punches, reactions, fall and victory, and for the rival his
/// own attacks. It sits beside a character, whose animation events it follows.
class CharacterDrawFight final : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, DrawFightIdleIndex, DrawFightCreateHitIndex, DrawFightGetHitIndex,
                          DrawFightCreateHit, DrawFightGetHit, DrawFightFall, DrawFightVictory, Kick, Scream,
                          DrawFightFight)
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, KickBall, CreateHit)

    /// The backward hop of a fall.
    struct FallAnimationData {
        float Delay = 0.25f; ///< seconds
        float Time = 0.35f; ///< seconds
        float Power = 0.5f; ///< metres of height
        float Distance = 0.75f; ///< metres back
    };
    /// The rival's attacks.
    struct AiData {
        RangeValue DelayToAttack; ///< seconds between his own punches
        float DelayAfterGetHit = 0; ///< seconds after a blow before he may punch
        float DelayToAttackNow = 0, DelayAfterGetHitNow = 0;
        bool IsWork = false;
    };
    struct HapticData {
        HapticDataV2 GetHit, CreateHit, BottleKick, Die;
    };

    /// His punch has reached its target.
    Event<CharacterDrawFight&> OnHitCreated;
    /// His kick has reached the bottle.
    Event<CharacterDrawFight&> OnKickBottleCreated;
    Event<CharacterDrawFight&> OnDie;

    bool m_IsPlayer = false;
    std::vector<int> m_CreateHitIndexes, m_GetHitIndexes, m_IdleIndexes;
    Ref<Cellblock::HealthBar> m_HealthBar;
    FallAnimationData m_FallAnimation;
    float m_DelayToVictory = 0; ///< seconds
    AiData m_AiData;
    Ref<Cellblock::CharacterBase> m_CharacterBase;
    Ref<Cellblock::CharacterController> m_CharacterController;
    HapticData m_HapticData;

    bool IsPlayer() const { return m_IsPlayer; }
    int FullHealth() const;
    bool IsDie() const { return m_GetHitCount >= FullHealth(); }
    int GetHitCount() const { return m_GetHitCount; }

    void StartKickBottle();
    void StartYelling();
    void StartFight();
    void StartAI();
    /// Stops his own attacks.
    void StopAI() { m_AiData.IsWork = false; }
    void ShowHealth();
    void StartCreateHitAnimation();
    /// Takes a blow: one point of health less, and the fall when none is left.
    void StartGetHitAnimation();
    void StartVictoryAnimation();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Animator& animator() const;
    void newIdle();
    void animationCallback(CharacterController& i_Character, const std::string& i_Name);

    int m_GetHitCount = 0;
};

} // namespace Cellblock
