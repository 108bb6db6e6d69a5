#pragma once

#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

class CharacterAssassinInHallwayVictim;
class MiniGameAssassinInHallway;
class NewParentAnimation;

/// The player with a knife on his back. He tells the mission whom he touches, and acts out the blow or the fall.
class CharacterPlayerAssassinInHallway final : public CharacterPlayerRun {
public:
    /// The step up to the victim.
    struct KnifeHitData {
        float Time = 0; ///< seconds
        float Distance = 0; ///< metres left between the two
    };

    /// The dropped knife's flight.
    struct KnifeFailAnimationData {
        float Time = 0; ///< seconds
        float PowerJump = 0; ///< metres
        Vec3 Rotation; ///< Euler degrees, at rest
        float PositionY = 0.372f; ///< metres, at rest
    };

    Ref<SceneObject> m_Knife;
    Ref<NewParentAnimation> m_NewParentKnifeAnimation;
    Ref<MiniGameAssassinInHallway> m_MiniGameAssassinInHallway;
    KnifeHitData m_KnifeHitData;
    KnifeFailAnimationData m_KnifeFailAnimation;

    /// The clips carry it on: "EquipKnife" draws the knife, and "KnifeHit" fells the victim.
    void StartKnifeHit(CharacterAssassinInHallwayVictim& i_Victim);
    void StartFailAnimation();
    void AnimationEvent(const std::string& i_Name) override;
    void UpdateSkin() override;

protected:
    void OnTriggerEnter(Collider& i_Other) override;

private:
    Ref<CharacterAssassinInHallwayVictim> m_Victim;
};

} // namespace Cellblock
