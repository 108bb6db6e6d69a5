/*
 * Measures how long the jet has washed the prisoner and plays his reactions to it. The trigger
 * callbacks note whether the jet is on him, and while it is, each frame adds time, flinches,
 * haptic cues and a progress event. The time stops just past half until IsCanBathFull is set,
 * which ChangeUpCloth does when it turns him. Washing happens only in the Bath state.
 */
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/eTags.h"
#include "framework/config/minigames/ChangeUpClothData.h"
#include "framework/util/Bound.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"

namespace Cellblock {
namespace {

using eParameter = GameConstants::eAnimatorCharacterChangeUpCloth;

// Added only between repeated flinches; the first one after the jet arrives waits for the plain
// random time.
constexpr float k_FlinchRest = 0.15f; ///< seconds added to the time between two flinches
constexpr int k_FlinchCount = 2;

float bathTime() {
    return GameConfig::Instance().MiniGames.ChangeUpCloth.BathTime;
}

} // namespace

bool CharacterChangeUpCloth::IsBathHalfCompleted() const {
    return m_TimeGetHit > bathTime() * 0.5f;
}

bool CharacterChangeUpCloth::IsBathCompleted() const {
    return m_TimeGetHit > bathTime();
}

void CharacterChangeUpCloth::SetSimpleState() {
    m_StateProgress = eStateProgress::Simple;
    Skin()->SetMuscleData(GameConstants::eMusclePropType::ChangeUpClothSimple);
}

void CharacterChangeUpCloth::SetBathState() {
    m_StateProgress = eStateProgress::Bath;
    Skin()->SetMuscleData(GameConstants::eMusclePropType::ChangeUpClothBath);
}

// ChangeUpCloth calls this once when the clothes are off and once at half time, which makes a full
// circle.
void CharacterChangeUpCloth::Turn() {
    Tweens::RotateBy(Object(), {0, 180, 0}, m_TurnTime).Ease(eEase::Linear);
    Animator().SetTrigger(EnumName(eParameter::Turn));
}

void CharacterChangeUpCloth::StartExitAnimation() {
    // The skin changes at once, while the walk waits for the delay.
    m_Character->SetSkin(GameConfig::Instance().Settings.Skin.PlayerSkinName());
    StartRoutine(CallAfter(m_ExitAnimationData.Delay, Bound(*this, &CharacterChangeUpCloth::walkOff)));
}

// A new skin needs its muscle data set again. This also puts the state back to Simple, so no
// washing goes on after it.
void CharacterChangeUpCloth::SkinUpdated() {
    CharacterPlayerRun::SkinUpdated();
    SetSimpleState();
}

void CharacterChangeUpCloth::OnUpdate() {
    CharacterPlayerRun::OnUpdate();
    // Runs down even while he is dry, so the first touch of the jet usually gives a cue at once.
    m_HapticData.DelayNow -= Time::Delta();
    if (m_StateProgress == eStateProgress::Bath && m_HaveGetHit) wash();
}

void CharacterChangeUpCloth::OnTriggerEnter(Collider& i_Other) {
    if (!isJet(i_Other)) return;
    m_HaveGetHit = true;
    // Each arrival of the jet draws a new wait, so a flinch needs the jet to stay on him that
    // long.
    m_TimeToGetHitAnimationNow = m_TimeToGetHitAnimation.Value();
}

void CharacterChangeUpCloth::OnTriggerExit(Collider& i_Other) {
    if (isJet(i_Other)) m_HaveGetHit = false;
}

// Outside the Bath state nothing counts as the jet, for arrivals and departures alike.
bool CharacterChangeUpCloth::isJet(const Collider& i_Other) const {
    return m_StateProgress == eStateProgress::Bath && i_Other.Object().HasTag(eTags::Bullet);
}

void CharacterChangeUpCloth::wash() {
    if (m_HapticData.DelayNow < 0) {
        m_HapticData.DelayNow = m_HapticData.Delay;
        m_HapticData.Hit.Haptic();
    }
    m_TimeToGetHitAnimationNow -= Time::Delta();
    if (m_TimeToGetHitAnimationNow < 0) {
        m_TimeToGetHitAnimationNow = m_TimeToGetHitAnimation.Value() + k_FlinchRest;
        // The index is set before the trigger, so the animator has it when the flinch starts.
        Animator().SetInteger(EnumName(eParameter::GetHitIndex), Random::Range(0, k_FlinchCount));
        Animator().SetTrigger(EnumName(eParameter::GetHit));
    }
    // With a bath time of 10 seconds the first half counts up to the first value above 5 and holds
    // there. The event below is still raised, with a share that stays just over 0.5.
    if (IsCanBathFull || !IsBathHalfCompleted()) m_TimeGetHit += Time::Delta();
    OnBathProgressUpdated.Raise(m_TimeGetHit / bathTime());
}

void CharacterChangeUpCloth::walkOff() {
    const ExitAnimationData& exit = m_ExitAnimationData;
    Animator().SetBool(EnumName(eParameter::Walk), true);
    Skin()->Ragdoll->SetMode(Ragdoll::eMode::Disabled);
    // The goal is worked out from where he stands when the delay is over. Walk and quarter turn
    // run side by side, each with its own duration.
    Tweens::Move(Object(), Object().Position() + exit.Distance, exit.WalkTime).Ease(eEase::Linear);
    Tweens::RotateLocalBy(Object(), {0, 90, 0}, exit.RotationTime).Ease(eEase::Linear);
}

} // namespace Cellblock
