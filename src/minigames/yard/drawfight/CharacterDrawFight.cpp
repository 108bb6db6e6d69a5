/*
 * Turns fight orders into animator parameters, and animation events back into fight events.
 * Starting a punch deals no damage: OnHitCreated is raised later, when the animation reports the
 * hit, and whoever listens then calls StartGetHitAnimation on the other fighter. Health isn't
 * stored; it follows from the count of blows taken against FullHealth, which also decides IsDie.
 * The rival's own attacks run from OnUpdate once StartAI has been called, until StopAI or his
 * fall.
 */
#include "minigames/yard/drawfight/CharacterDrawFight.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DrawFightData.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterController.h"
#include "minigames/yard/drawfight/HealthBar.h"

namespace Cellblock {
namespace {

using eParameter = CharacterDrawFight::eAnimatorParameters;

// An empty list gives index 0, so a fighter without variants still plays one.
int randomEntry(const std::vector<int>& i_Indexes) {
    return i_Indexes.empty() ? 0 : i_Indexes[Random::Range(0, int(i_Indexes.size()))];
}

} // namespace

int CharacterDrawFight::FullHealth() const {
    const auto& tuning = GameConfig::Instance().MiniGames.DrawFight;
    return m_IsPlayer ? tuning.PlayerHealth : tuning.EnemyHealth;
}

Animator& CharacterDrawFight::animator() const {
    return m_CharacterBase->Animator();
}

void CharacterDrawFight::OnEnable() {
    if (m_CharacterController) Listen(m_CharacterController->OnAnimationV1, &CharacterDrawFight::animationCallback);
}

void CharacterDrawFight::OnStart() {
    m_HealthBar->SetProgress(1);
}

void CharacterDrawFight::OnUpdate() {
    if (m_IsPlayer || IsDie() || !m_AiData.IsWork) return;
    m_AiData.DelayAfterGetHitNow -= Time::Delta();
    m_AiData.DelayToAttackNow -= Time::Delta();
    // Both delays run down side by side and don't add up. With 0.3 seconds left to the next punch
    // and 1 second of recovery after a blow, he punches after about 1 second.
    if (m_AiData.DelayAfterGetHitNow < 0 && m_AiData.DelayToAttackNow < 0) StartCreateHitAnimation();
}

void CharacterDrawFight::StartKickBottle() {
    animator().SetTrigger(EnumName(eParameter::Kick));
}

void CharacterDrawFight::StartYelling() {
    animator().SetBool(EnumName(eParameter::Scream), true);
}

void CharacterDrawFight::StartFight() {
    animator().SetBool(EnumName(eParameter::DrawFightFight), true);
}

void CharacterDrawFight::StartAI() {
    m_AiData.IsWork = true;
    m_AiData.DelayToAttackNow = m_AiData.DelayToAttack.Value();
}

void CharacterDrawFight::ShowHealth() {
    m_HealthBar->Object().SetActive(true);
}

void CharacterDrawFight::newIdle() {
    animator().SetInteger(EnumName(eParameter::DrawFightIdleIndex), randomEntry(m_IdleIndexes));
}

void CharacterDrawFight::StartCreateHitAnimation() {
    // Drawn anew for every punch, including one given away by the player's wrong shape, so that
    // punch also puts off the rival's next attack of his own.
    m_AiData.DelayToAttackNow = m_AiData.DelayToAttack.Value();
    animator().SetInteger(EnumName(eParameter::DrawFightCreateHitIndex), randomEntry(m_CreateHitIndexes));
    animator().SetTrigger(EnumName(eParameter::DrawFightCreateHit));
    // Drops a reaction still waiting in the animator, which would otherwise play after this punch
    // was asked for.
    animator().ResetTrigger(EnumName(eParameter::DrawFightGetHit));
    newIdle();
}

void CharacterDrawFight::StartGetHitAnimation() {
    if (m_IsPlayer) m_HapticData.GetHit.Haptic();
    m_AiData.DelayAfterGetHitNow = m_AiData.DelayAfterGetHit;
    ++m_GetHitCount;
    // The casts keep the fraction: with 4 points of health the first blow leaves 1 - 1/4 = 0.75,
    // while whole-number division would leave the bar full until the last one.
    m_HealthBar->SetProgress(1 - float(m_GetHitCount) / float(FullHealth()));
    if (!IsDie()) {
        animator().ResetTrigger(EnumName(eParameter::DrawFightCreateHit));
        animator().SetInteger(EnumName(eParameter::DrawFightGetHitIndex), randomEntry(m_GetHitIndexes));
        animator().SetTrigger(EnumName(eParameter::DrawFightGetHit));
    } else {
        if (m_IsPlayer) m_HapticData.Die.Haptic();
        animator().SetBool(EnumName(eParameter::DrawFightFall), true);
        const FallAnimationData& fall = m_FallAnimation;
        // Backwards is against his own forward: facing along +z at z = 2 with a Distance of 0.75,
        // he lands at z = 1.25.
        const Vec3 landing = Object().Position() - fall.Distance * Object().Forward();
        Tweens::Jump(Object(), landing, fall.Power, fall.Time).Delay(fall.Delay);
        OnDie.Raise(*this);
    }
    newIdle();
}

void CharacterDrawFight::StartVictoryAnimation() {
    const auto cheer = [this] { animator().SetTrigger(EnumName(eParameter::DrawFightVictory)); };
    if (m_DelayToVictory > 0) {
        StartTimer(m_DelayToVictory, cheer);
    } else {
        cheer();
    }
}

void CharacterDrawFight::animationCallback(CharacterController&, const std::string& i_Name) {
    // Events are matched by the spelling of the enumerators, so renaming one breaks the link to
    // the animation; other names are ignored.
    if (i_Name == EnumName(eAnimatorEvents::CreateHit)) {
        if (m_IsPlayer) m_HapticData.CreateHit.Haptic();
        OnHitCreated.Raise(*this);
    } else if (i_Name == EnumName(eAnimatorEvents::KickBall)) {
        if (m_IsPlayer) m_HapticData.BottleKick.Haptic();
        OnKickBottleCreated.Raise(*this);
    }
}

} // namespace Cellblock
