/*
 * Plays the scripted collapse that ends a stay in the room. StartMiniGame places the character,
 * cuts input and starts the sequence() routine, which closes the welcome screen and then queues
 * timed steps on a tween. Those steps drop the character, add a blur to the main camera and move
 * on to the next level. The blur sits on the camera and not on this part, so a pre-game reset has
 * to take it off.
 */
#include "hub/room/ToHitMaster.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AdvanceToNextLevel.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManagerBase.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/ToHitMasterBlurEffect.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

void ToHitMaster::StartMiniGame() {
    m_AnimationSequenceData.Bubble->Object().SetActive(true);
    m_CharacterPlayerWelcomeRoom->Object().SetWorldPose(m_PlayerPosition->WorldPose());
    m_PlayerMoveController->SetInputWorks(false);
    StartRoutine(sequence());
}

void ToHitMaster::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(GameManager::OnPreGameReset, &ToHitMaster::preGameResetCallback);
}

Routine ToHitMaster::sequence() {
    m_CharacterPlayerWelcomeRoom->Animator().SetBool(k_ToHitMaster, true);
    co_await NextFrame{};
    MenuManagerBase::Instance().CloseMenuScreen("Screen_Welcome");
    co_await WaitFrames(2);
    m_CharacterPlayerWelcomeRoom->Animator().SetBool(k_ToHitMaster, true); // a new skin will have reset it
    // The controller goes off before fall() tweens the object's position directly, so the two do
    // not both drive it.
    m_CharacterPlayerWelcomeRoom->CharacterController().SetEnabled(false);

    const AnimationSequenceData& data = m_AnimationSequenceData;
    // With the header's defaults the fall trigger comes at 3 s, fall() at 3.25, the particles at
    // 4, the blur at 5.5 and the level change at 7. The 0.5 s move only starts inside fall(), so
    // it does not lengthen the sequence.
    Tweens::Sequence(*this)
        .AppendInterval(data.DelayToStartFall)
        .AppendCallback([this] { m_CharacterPlayerWelcomeRoom->Animator().SetTrigger(k_ToHitMasterFall); })
        .AppendInterval(data.DelayToFallMove)
        .AppendCallback([this] { fall(); })
        .AppendInterval(data.DelayToSleepParticles)
        .AppendCallback([this] { m_AnimationSequenceData.SleepParticles->Play(); })
        .AppendInterval(data.DelayToBlur)
        .AppendCallback([this] { blur(); })
        .AppendInterval(data.DelayToLoadNextLevel)
        .AppendCallback([this] { loadNextLevel(); });
}

void ToHitMaster::fall() {
    const AnimationSequenceData& data = m_AnimationSequenceData;
    data.Bubble->Hide(true);
    Tweens::Move(m_CharacterPlayerWelcomeRoom->Object(), data.FallPosition->Position(), data.TimeFallMove)
        .Ease(eEase::OutSine);
    SkinBase& skin = *m_CharacterPlayerWelcomeRoom->Skin();
    skin.Ragdoll->SetMode(Ragdoll::eMode::Active);
    skin.SetMuscleData(m_MuscleData);
}

void ToHitMaster::blur() {
    auto& effect = Camera::Main()->Object().Add<ToHitMasterBlurEffect>();
    // A component just added has no material of its own, so Init copies the prefab's settings into
    // it.
    effect.Init(*m_AnimationSequenceData.ToHitMasterBlurEffectPrefab);
    m_AnimationSequenceData.ToHitMasterBlurEffectCurrent = effect;
}

void ToHitMaster::loadNextLevel() {
    GameManager::Instance().LevelCompleted();
    // The temporary fade data is set before the advance, so that it is in place when the change of
    // level begins.
    GameConfig::Instance().Fade.SetTempData(m_FadeData);
    AdvanceToNextLevel(true);
}

void ToHitMaster::preGameResetCallback() {
    // The reference is still empty if the reset comes before blur() has run.
    if (const auto effect = m_AnimationSequenceData.ToHitMasterBlurEffectCurrent) effect->DestroyComponent();
}

} // namespace Cellblock
