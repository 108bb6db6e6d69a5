/*
 * Moves a guard round a looping path with one tween sequence per leg, each leg's last callback
 * starting the next. Trigger events feed two inputs, what he sees and whether the steal area is
 * occupied, and both are passed on through OnStealUpdated. PlayerInAttention is set from outside
 * through PlayerHaveAttention and blocks the theft, which OnUpdate advances frame by frame.
 * StartMove has to come first, because trigger events and updates count only in the Move state;
 * StartAttention then opens the view, without which no stealing time accrues.
 */
#include "minigames/stealth/day5start/StealKeyGuard.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day5start/StealProgression.h"

namespace Cellblock {

namespace {

constexpr std::string_view k_Walk = "Walk";
constexpr float k_HideViewTime = 0.25f; ///< seconds

/// About the vertical only.
Quat facing(Vec3 i_From, Vec3 i_To) {
    return LookRotation(WithY(i_To - i_From, 0));
}

} // namespace

bool StealKeyGuard::HaveKeys() const {
    return m_Keys && m_Keys->IsActiveSelf();
}

void StealKeyGuard::SetHaveKeys(bool i_HaveKeys) {
    if (m_Keys) m_Keys->SetActive(i_HaveKeys);
}

void StealKeyGuard::OnStart() {
    CharacterWithSkin::OnStart();
    // The view stays shut until StartAttention, even if the scene was saved with it active.
    if (m_AttentionTrigger) m_AttentionTrigger->Object().SetActive(false);
}

void StealKeyGuard::OnEnable() {
    CharacterWithSkin::OnEnable();
    if (m_AttentionTrigger) Listen(m_AttentionTrigger->OnTriggerUpdated, &StealKeyGuard::attentionCallback);
    if (m_StealTrigger) Listen(m_StealTrigger->OnTriggerUpdated, &StealKeyGuard::stealCallback);
}

void StealKeyGuard::OnDisable() {
    CharacterWithSkin::OnDisable();
    m_MoveTweens.Kill();
}

void StealKeyGuard::StartMove() {
    m_State = eState::Move;
    nextLeg();
}

void StealKeyGuard::StartAttention() {
    if (m_StealProgressionData.Root) m_StealProgressionData.Root->SetActive(true);
    if (m_AttentionTrigger) m_AttentionTrigger->Object().SetActive(true);
}

void StealKeyGuard::nextLeg() {
    // Advanced before use and wrapped by the modulo below: with three points, an authored -1 gives
    // point 0 first, and index 3 comes back to point 0.
    ++m_MoveData.PathIndex;
    m_MoveTweens.Kill();
    const int count = m_Path ? m_Path->ChildCount() : 0;
    if (count == 0 || !Object().IsActiveInHierarchy()) return;

    const SceneObject& target = m_Path->Child(m_MoveData.PathIndex % count);
    const Vec3 to = target.Position();
    const Quat heading = facing(Object().Position(), to);
    // Time is angle over speed, so a 90 degree turn at 180 degrees a second takes 0.5 s; the walk
    // is timed from its distance in the same way.
    const float turnTime = Angle(Object().Rotation(), heading) / m_MoveData.VelocityRotation;
    const float walkTime = Distance(Object().Position(), to) / m_MoveData.Velocity.Value();

    m_MoveTweens = Tweens::Sequence(*this);
    if (const float pause = m_MoveData.DelayToRotation.Value(); pause > 0) m_MoveTweens.AppendInterval(pause);
    m_MoveTweens.Append(Tweens::Rotate(Object(), heading, turnTime).Ease(eEase::OutSine))
        .AppendCallback([this] { Animator().SetBool(k_Walk, true); })
        .Append(Tweens::Move(Object(), to, walkTime).Ease(eEase::Linear))
        .AppendCallback([this] {
            Animator().SetBool(k_Walk, false);
            nextLeg();
        });
}

void StealKeyGuard::attentionCallback(TriggerGameObject&, bool i_IsInside, SceneObject& i_Other) {
    if (m_State != eState::Move) return;
    if (i_IsInside) {
        m_AttentionGO = i_Other;
        // Cutting the sequence also drops its last callback, so no new leg starts while he stares.
        m_MoveTweens.Kill();
        Animator().SetBool(k_Walk, false);
        Animator().SetBool(EnumName(eAnimatorParameters::Attention), true);
    } else {
        m_AttentionGO = nullptr;
        Animator().SetBool(EnumName(eAnimatorParameters::Attention), false);
        // nextLeg adds one again, so he resumes towards the point he was interrupted on: 4 becomes
        // 3, then 4.
        --m_MoveData.PathIndex;
        nextLeg();
    }
    raiseStealUpdated();
}

void StealKeyGuard::stealCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // Once the keys are gone the flag keeps its last value, which is why HaveSteal tests the keys
    // as well.
    if (!HaveKeys() || m_State != eState::Move) return;
    m_StealProgressionData.IsHaveStealTrigger = i_IsInside;
    raiseStealUpdated();
}

void StealKeyGuard::OnUpdate() {
    CharacterWithSkin::OnUpdate();
    if (m_State != eState::Move) return;
    if (m_AttentionGO) {
        const Quat look = facing(Object().Position(), m_AttentionGO->Position());
        // Covers a share of the remaining angle each frame: at power 3 and 60 frames a second
        // about 5%, so the turn is quick at first and then eases in.
        Object().SetRotation(Slerp(Object().Rotation(), look, m_AttentionRotationLerpPower * Time::Delta()));
    }

    StealProgressionData& steal = m_StealProgressionData;
    const bool isWatching = m_AttentionTrigger && m_AttentionTrigger->Object().IsActiveSelf();
    if (!isWatching || !HaveKeys() || !steal.CanSteal()) return;
    // Time adds up over separate attempts: 1 s stolen, an interruption, then 2 s more fills a 3 s
    // theft. Completion needs TimeNow strictly above Time.
    steal.TimeNow += Time::Delta();
    if (steal.StealProgression) steal.StealProgression->SetProgression(steal.Progression());
    if (!steal.IsCompleted()) return;
    // Taken before the event is raised, so listeners already find HaveKeys false; it also stops
    // this block from running a second time.
    SetHaveKeys(false);
    if (steal.StealProgression) steal.StealProgression->StartCompletedAnimation();
    OnKeyUpdated.Raise(*this, false);
}

void StealKeyGuard::Exit() {
    // Set first, since leaving Move is what makes the trigger callbacks and OnUpdate ignore
    // everything from here on.
    m_State = eState::GotoExit;
    m_MoveTweens.Kill();
    if (m_AttentionTrigger) {
        const Ref<SceneObject> view = m_AttentionTrigger->Object();
        // The callback holds its own reference to the view and checks it, so it doesn't depend on
        // the guard still being there when the shrinking ends.
        Tweens::Scale(view, 0, k_HideViewTime).OnComplete([view] {
            if (view) view->SetActive(false);
        });
    }
    if (m_CharacterMoveController) m_CharacterMoveController->StartMove(m_ExitPath, true);
    m_AttentionGO = nullptr;
}

void StealKeyGuard::SkinUpdated() {
    CharacterWithSkin::SkinUpdated();
    if (!m_Keys || !Skin()) return;
    // Hangs the keys on the current skin's StealKeys, then clears their offset so that they sit
    // exactly on that point.
    m_Keys->SetParent(Skin()->StealKeys.Get(), eKeep::LocalPose);
    m_Keys->SetLocalPosition({});
    m_Keys->SetLocalRotation({});
}

} // namespace Cellblock
