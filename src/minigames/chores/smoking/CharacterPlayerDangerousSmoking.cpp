/*
 * Keeps two clocks for a smoker, one for the present press and one for all the smoking so far, and
 * drives his animator, haptics and cigarette to match. The press clock runs from the tap, the
 * total only while the cigarette itself smokes. Animation events merely note the cigarette's next
 * anchor, and the move is made when the ragdoll reports its pose.
 */
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DangerousSmokingData.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/smoking/Cigarette.h"

namespace Cellblock {
namespace {

constexpr float k_LayerBlendTime = 0.35f; ///< seconds
constexpr float k_HandOverTime = 0.2f; ///< seconds for the cigarette to settle on an anchor

float neededSmokeTime() {
    return GameConfig::Instance().MiniGames.DangerousSmoking.SmokeTime;
}

} // namespace

bool CharacterPlayerDangerousSmoking::IsCompleted() const {
    return m_SmokeTime > neededSmokeTime();
}

void CharacterPlayerDangerousSmoking::PrepareToSmoke() {
    m_AnimatorWeightSetter->SetWeight(k_AnimatorSmokingLayer, 1, k_LayerBlendTime);
    Skin()->Ragdoll->SetMode(Ragdoll::eMode::Active);
}

void CharacterPlayerDangerousSmoking::StartSmoke() {
    m_IsSmoke = true;
    m_SmokeTimeNow = 0;
    Animator().SetBool(EnumName(eAnimatorParameters::IsFirstSmoke), m_IsFirstSmoke);
    Animator().SetBool(EnumName(eAnimatorParameters::Smoke), true);
    m_HapticData.StartSmoke.Haptic();
    // On the first smoke `AnimationEvent` lights the cigarette instead. Until then the total
    // stands still, though the press clock, which the guard goes by, is already running.
    if (!m_IsFirstSmoke) m_Cigarette->StartSmoke();
}

void CharacterPlayerDangerousSmoking::StopSmoke() {
    m_HapticData.StopSmoke.Haptic();
    m_SmokeTimeNow = 0;
    m_IsSmoke = false;
    m_Cigarette->StopSmoke();
    Animator().SetBool(EnumName(eAnimatorParameters::Smoke), false);
    setCigaretteParent(Skin()->CigaretteHand, true);
}

void CharacterPlayerDangerousSmoking::SkinUpdated() {
    CharacterPlayerRun::SkinUpdated();
    setCigaretteParent(Skin()->CigaretteHandV2, false);
    ListenUntilDestroyed(Skin()->Ragdoll->OnPosed, &CharacterPlayerDangerousSmoking::ragdollPosedCallback);
}

void CharacterPlayerDangerousSmoking::AnimationEvent(const std::string& i_Name) {
    using enum GameConstants::eAnimatorDangerousSmokingEvents;
    CharacterPlayerRun::AnimationEvent(i_Name);
    // An event that arrives after `StopSmoke` would otherwise light the cigarette again or take it
    // out of the hand.
    if (!m_IsSmoke) return;

    if (i_Name == EnumName(CigaretteHand)) {
        // There is one pending slot, so a later event before the next pose replaces this one.
        m_NeedToUpdateSigaretteParent = {Skin()->CigaretteHand, true};
    } else if (i_Name == EnumName(CigaretteMouth)) {
        m_NeedToUpdateSigaretteParent = {Skin()->CigaretteMouth, true};
    } else if (i_Name == EnumName(CigaretteSmoke)) {
        m_Cigarette->StartSmoke();
        m_HapticData.Smoking.Haptic();
        // Cleared only here, so a press released before this event leaves the next one still the
        // first.
        m_IsFirstSmoke = false;
    }
}

void CharacterPlayerDangerousSmoking::OnUpdate() {
    CharacterPlayerRun::OnUpdate();
    if (!m_IsSmoke) return;
    m_SmokeTimeNow += Time::Delta();
    // Keeps `OnCompleted` to a single raise. If 10 seconds were needed, a step from 9.99 to 10.01
    // would report 1.001 and then complete, and the next frame would return here.
    if (!m_Cigarette->IsSmoke() || IsCompleted()) return;

    m_SmokeTime += Time::Delta();
    OnSmokeProgressUpdated.Raise(*this, m_SmokeTime / neededSmokeTime());
    if (IsCompleted()) OnCompleted.Raise();
}

void CharacterPlayerDangerousSmoking::setCigaretteParent(SceneObject* i_Anchor, bool i_IsAnimation) {
    m_Cigarette->NewParentAnimation->SetNewParent(i_Anchor, i_IsAnimation ? k_HandOverTime : 0, 0, eEase::OutSine);
}

void CharacterPlayerDangerousSmoking::ragdollPosedCallback() {
    // The slot is emptied as it is read, so a request is served once and later poses leave the
    // cigarette where it is.
    const NeedToUpdateSigaretteParent pending = std::exchange(m_NeedToUpdateSigaretteParent, {});
    if (pending.NewParent) setCigaretteParent(pending.NewParent, pending.IsAnimation);
}

} // namespace Cellblock
