/*
 * Runs a guard through timed spells of walking and standing, and makes him scream when the player
 * smokes inside his cone. `OnUpdate` counts the spell down, moves him and tests for the scream,
 * but does none of this while he screams or leaves. The cone is shrunk away rather than just
 * switched off, so its scale is remembered before the first shrink and put back by `ShowTrigger`.
 */
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/world/MoveByPath.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/DangerousSmokingV2.h"

namespace Cellblock {
namespace {

using eParameter = GameConstants::eAnimatorDangerousSmokingCop;

constexpr float k_ShrinkTime = 0.2f; ///< seconds
constexpr float k_ScreamTurnTime = 0.35f; ///< seconds

} // namespace

void CharacterDangerousSmokingCop::ShowTrigger() {
    // A shrink still under way would go on scaling the cone that is being shown, and
    // `HideTrigger`'s would then switch it off.
    Tweens::KillTarget(*m_TriggerGO);
    if (m_TriggerScale) m_TriggerGO->SetLocalScale(*m_TriggerScale);
    m_TriggerGO->SetActive(true);
}

void CharacterDangerousSmokingCop::HideTrigger() {
    Tweens::KillTarget(*m_TriggerGO);
    shrinkTrigger().OnComplete(*this, [this] {
        m_TriggerGO->SetActive(false);
        m_PlayerTriggerCount = 0; // a deactivated trigger reports no exits
    });
}

void CharacterDangerousSmokingCop::Reset() {
    // A guard who isn't screaming keeps his present spell, and one who is leaving goes on leaving.
    if (IsScream()) startPeriod(eState::Idle);
    HideTrigger();
    setBool(eParameter::Scream, false);
}

void CharacterDangerousSmokingCop::GotoExit() {
    m_ScaleTween = shrinkTrigger();
    setBool(eParameter::Walk, true);
    m_State = eState::GotoExit;

    m_ExitTween.Kill();
    m_ExitTween = Tweens::Sequence(*this);
    // The whole route is planned before he takes a step, so place and facing are carried from leg
    // to leg instead of being read from the object.
    Vec3 position = Object().Position();
    Quat facing = Object().Rotation();
    for (const SceneObject* point : m_ExitPath->Children()) {
        const Vec3 leg = point->Position() - position;
        const Quat heading = LookRotation(WithY(leg, 0));
        const float legTime = Length(leg) / m_Velocity;
        // He turns on the spot before each leg, for no longer than the leg itself takes. At the
        // default speeds a turn of 90 degrees needs about 0.41 seconds, but before a leg of 0.3
        // metres it is cut to 0.2.
        const float turnTime = std::min(Angle(facing, heading) / m_RotationVelocity, legTime);
        position = point->Position();
        facing = heading;
        m_ExitTween.Append(Tweens::Rotate(Object(), heading, turnTime).Ease(eEase::OutSine));
        m_ExitTween.Append(Tweens::Move(Object(), position, legTime).Ease(eEase::Linear));
    }
}

void CharacterDangerousSmokingCop::SkinUpdated() {
    CharacterWithSkin::SkinUpdated();
    setBool(eParameter::Walk, true);
}

void CharacterDangerousSmokingCop::OnEnable() {
    CharacterWithSkin::OnEnable();
    if (m_TriggerPlayer)
        Listen(m_TriggerPlayer->OnTriggerUpdated, &CharacterDangerousSmokingCop::triggerPlayerUpdatedCallback);
}

void CharacterDangerousSmokingCop::OnStart() {
    CharacterWithSkin::OnStart();
    startPeriod(eState::Walk);
}

void CharacterDangerousSmokingCop::OnUpdate() {
    CharacterWithSkin::OnUpdate();
    if (m_State == eState::Scream || m_State == eState::GotoExit) return;

    m_StateTime -= Time::Delta();
    // Standing follows walking, and walking follows standing unless the player blocks the route.
    // In that case a new spell of standing is drawn, and he looks again when it runs out.
    if (m_StateTime < 0) startPeriod(m_State == eState::Walk || isPlayerInTheWay() ? eState::Idle : eState::Walk);
    if (m_State == eState::Walk) m_MoveByPath->MoveDistance(m_Velocity * Time::Delta(), Time::Delta());
    // Tested every frame and not on entering the cone, since the player may start smoking when he
    // is already inside.
    if (canStartScream()) startScream();
}

void CharacterDangerousSmokingCop::OnDisable() {
    CharacterWithSkin::OnDisable();
    m_ExitTween.Kill();
    m_ScaleTween.Kill();
}

void CharacterDangerousSmokingCop::OnTriggerEnter(Collider& i_Other) {
    // Counted, not flagged: if two of the player's colliders are in and one leaves, the count is 1
    // and he is still seen.
    if (i_Other.Object().HasTag(eTags::Player)) ++m_PlayerTriggerCount;
}

void CharacterDangerousSmokingCop::OnTriggerExit(Collider& i_Other) {
    if (i_Other.Object().HasTag(eTags::Player)) --m_PlayerTriggerCount;
}

void CharacterDangerousSmokingCop::startPeriod(eState i_State) {
    const bool isWalk = i_State == eState::Walk;
    m_State = i_State;
    m_StateTime = (isWalk ? m_WalkTime : m_IdleTime).Value();
    setBool(eParameter::Walk, isWalk);
}

void CharacterDangerousSmokingCop::setBool(eParameter i_Parameter, bool i_Value) {
    Animator().SetBool(EnumName(i_Parameter), i_Value);
}

bool CharacterDangerousSmokingCop::isPlayerInTheWay() const {
    // Once the cone is active, the route trigger no longer holds the guard back.
    return !m_TriggerGO->IsActiveSelf() && m_TriggerPlayer && m_TriggerPlayer->IsHaveTrigger();
}

bool CharacterDangerousSmokingCop::canStartScream() const {
    if (m_PlayerTriggerCount <= 0) return false;
    // When this part is set it alone decides, and the level's player isn't asked.
    if (m_DangerousSmokingV2) return m_DangerousSmokingV2->IsSmokeTimeNowBig() && m_DangerousSmokingV2->IsSmoke();
    const CharacterPlayerDangerousSmoking* player = m_CharacterPlayerDangerousSmoking;
    return player && player->IsSmokeTimeNowBig() && player->IsSmoke() && !player->IsCompleted();
}

Vec3 CharacterDangerousSmokingCop::screamPosition() const {
    if (m_DangerousSmokingV2) return m_DangerousSmokingV2->PlayerPosition();
    if (m_CharacterPlayerDangerousSmoking) return m_CharacterPlayerDangerousSmoking->Object().Position();
    return Object().Position() + Object().Forward();
}

void CharacterDangerousSmokingCop::startScream() {
    // Set before the event is raised, so listeners already find `IsScream` true, and the next
    // update can't scream again.
    m_State = eState::Scream;
    setBool(eParameter::Scream, true);
    const Quat facing = LookRotation(WithY(screamPosition() - Object().Position(), 0));
    Tweens::Rotate(Object(), facing, k_ScreamTurnTime).Ease(eEase::OutSine);
    OnScreamStart.Raise();
}

Tween CharacterDangerousSmokingCop::shrinkTrigger() {
    // Taken once: a later reading could catch the cone half shrunk, and `ShowTrigger` would
    // restore that size.
    if (!m_TriggerScale) m_TriggerScale = m_TriggerGO->LocalScale();
    return Tweens::Scale(m_TriggerGO, 0, k_ShrinkTime).Ease(eEase::OutSine);
}

void CharacterDangerousSmokingCop::triggerPlayerUpdatedCallback() {
    // Stops him as soon as the player steps onto the route, without waiting for the spell to end.
    if (m_State == eState::Walk && isPlayerInTheWay()) startPeriod(eState::Idle);
}

} // namespace Cellblock
