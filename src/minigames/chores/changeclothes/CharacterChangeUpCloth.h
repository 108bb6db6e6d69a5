#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/HapticDataV2.h"
#include "framework/config/RangeValue.h"
#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

class AnimatorWeightSetter;

/// The prisoner under the hose. He is washed for as long as the jet's end is inside the trigger on his object.
class CharacterChangeUpCloth final : public CharacterPlayerRun {
public:
    enum class eStateProgress { Simple, Bath };

    struct ExitAnimationData {
        float Delay = 0; ///< seconds
        float RotationTime = 0; ///< seconds
        float WalkTime = 0; ///< seconds
        Vec3 Distance; ///< metres, in the world
    };
    struct HapticData {
        HapticDataV2 Hit;
        float Delay = 0.15f; ///< seconds between two cues, at least
        float DelayNow = 0;
    };

    static constexpr int k_AnimatorBathLayer = 1;

    /// The washed share of the bath time, which may pass 1.
    static inline Global<Event<float>> OnBathProgressUpdated;

    Ref<Cellblock::AnimatorWeightSetter> AnimatorWeightSetter;
    RangeValue m_TimeToGetHitAnimation; ///< seconds between flinches
    ExitAnimationData m_ExitAnimationData;
    float m_TurnTime = 0.35f; ///< seconds
    HapticData m_HapticData;
    bool IsCanBathFull = false; ///< he has turned, so the second half counts

    bool IsBathHalfCompleted() const;
    bool IsBathCompleted() const;

    void SetSimpleState();
    void SetBathState();
    /// Half a turn on the spot.
    void Turn();
    /// Puts on the day's suit and walks off.
    void StartExitAnimation();
    void SkinUpdated() override;

protected:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    bool isJet(const Collider& i_Other) const;
    void wash();
    void walkOff();

    float m_TimeGetHit = 0; ///< seconds washed
    float m_TimeToGetHitAnimationNow = 0;
    bool m_HaveGetHit = false;
    eStateProgress m_StateProgress = eStateProgress::Simple;
};

} // namespace Cellblock
