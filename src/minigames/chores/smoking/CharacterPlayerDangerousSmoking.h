#pragma once

#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigames/chores/smoking/SmokerData.h"

namespace Cellblock {

class AnimatorWeightSetter;
class Cigarette;

/// The player of `DangerousSmoking`: he smokes while he is told to, and counts the time.
class CharacterPlayerDangerousSmoking final : public CharacterPlayerRun {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Smoke, IsFirstSmoke)
    using HapticData = SmokerHapticData;

    static constexpr int k_AnimatorSmokingLayer = 1;

    /// The share of the needed time that has been smoked; the last one is above 1.
    static inline Global<Event<CharacterPlayerDangerousSmoking&, float>> OnSmokeProgressUpdated;
    /// Once, when he has smoked enough.
    Event<> OnCompleted;

    Ref<Cigarette> m_Cigarette;
    Ref<AnimatorWeightSetter> m_AnimatorWeightSetter;
    HapticData m_HapticData;

    bool IsSmoke() const { return m_IsSmoke; }
    bool IsCompleted() const;
    bool IsSmokeTimeNowBig() const { return m_SmokeTimeNow > k_UnnoticedSmokeTime; }

    void PrepareToSmoke();
    /// The first time, the cigarette only smokes from the animation event "CigaretteSmoke".
    void StartSmoke();
    void StopSmoke();

    void SkinUpdated() override;
    void AnimationEvent(const std::string& i_Name) override;

protected:
    void OnUpdate() override;

private:
    void setCigaretteParent(SceneObject* i_Anchor, bool i_IsAnimation);
    void ragdollPosedCallback();

    bool m_IsSmoke = false;
    float m_SmokeTime = 0; ///< seconds in all for which the cigarette has smoked
    float m_SmokeTimeNow = 0; ///< seconds since the present press began
    NeedToUpdateSigaretteParent m_NeedToUpdateSigaretteParent;
    bool m_IsFirstSmoke = true;
};

} // namespace Cellblock
