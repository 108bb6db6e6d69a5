#pragma once

#include "framework/config/FadeData.h"
#include "framework/config/MusclePropData.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class CharacterPlayerWelcomeRoom;
class PlayerMoveController;
class SimpleShowHIdeObject;
class ToHitMasterBlurEffect;

/// The player passes out in his cell, and the game moves on into his dream.
class ToHitMaster final : public MiniGamePartBase {
public:
    static constexpr const char* k_ToHitMaster = "ToHitMaster";
    static constexpr const char* k_ToHitMasterFall = "ToHitMasterFall";

    /// Each delay is in seconds from the step before.
    struct AnimationSequenceData {
        float DelayToStartFall = 3;
        Ref<SimpleShowHIdeObject> Bubble;
        float DelayToFallMove = 0.25f;
        float TimeFallMove = 0.5f;
        Ref<SceneObject> FallPosition;
        float DelayToSleepParticles = 0.75f;
        Ref<ParticleSystem> SleepParticles;
        float DelayToBlur = 1.5f;
        Ref<ToHitMasterBlurEffect> ToHitMasterBlurEffectPrefab; ///< on an inactive object
        Ref<ToHitMasterBlurEffect> ToHitMasterBlurEffectCurrent;
        float DelayToLoadNextLevel = 1.5f;
    };

    Ref<SceneObject> m_PlayerPosition;
    Ref<CharacterPlayerWelcomeRoom> m_CharacterPlayerWelcomeRoom;
    Ref<PlayerMoveController> m_PlayerMoveController;
    AnimationSequenceData m_AnimationSequenceData;
    MusclePropData m_MuscleData;
    FadeData::FadeTempData m_FadeData;

    void StartMiniGame();

protected:
    void OnEnable() override;

private:
    Routine sequence();
    void fall();
    void blur();
    void loadNextLevel();
    void preGameResetCallback();
};

} // namespace Cellblock
