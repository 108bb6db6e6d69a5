/*
 * Runs a guard as a state machine on m_State. On patrol, OnUpdate notices the arrival and a
 * delayed call starts the next leg; on the chase, OnUpdate aims again at intervals. The triggers
 * only raise events: the guard does not start running by himself but waits for StartAttention from
 * outside. Because an alarm or the end can come during a wait, the delayed patrol steps check the
 * state before they act.
 */
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "minigame/core/Waits.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"

namespace Cellblock {

namespace {

constexpr const char* k_Walk = "Walk";
constexpr const char* k_IsRun = "IsRun";
constexpr const char* k_Angry = "Angry";
constexpr int k_FramesToPatrol = 3;

/// The way from one point to another, level.
Quat facing(Vec3 i_From, Vec3 i_To) {
    Vec3 way = i_To - i_From;
    // Height is dropped so that he turns without tilting.
    way.y = 0;
    return LookRotation(way);
}

} // namespace

SceneObject* MasterThiefEnemy::PatrolTarget() const {
    const Ref<SceneObject>& points = m_IdleData.Points;
    if (!points || points->ChildCount() == 0) return nullptr;
    const int count = points->ChildCount();
    // PointIndex is only ever counted up and is wrapped here. With 3 points, 3 gives 0 and 4 gives
    // 1; adding the count keeps a negative index valid too, so -1 gives 2.
    return &points->Child(((m_IdleData.PointIndex % count) + count) % count);
}

void MasterThiefEnemy::OnEnable() {
    if (m_ViewTrigger) Listen(m_ViewTrigger->OnTriggerUpdated, &MasterThiefEnemy::viewUpdatedCallback);
    if (m_AttackTrigger) Listen(m_AttackTrigger->OnTriggerUpdated, &MasterThiefEnemy::attackUpdatedCallback);
}

void MasterThiefEnemy::OnStart() {
    if (m_AttackTrigger) m_AttackTrigger->Object().SetActive(false);
    const Ref<SceneObject>& points = m_IdleData.Points;
    if (points && points->ChildCount() > 0) {
        // Somewhere on a random leg of the patrol, facing the point ahead.
        m_IdleData.PointIndex = Random::Range(0, points->ChildCount());
        const Vec3 from = PatrolTarget()->Position();
        ++m_IdleData.PointIndex;
        const Vec3 to = PatrolTarget()->Position();
        // At most 95 percent of the leg is used, so he starts short of the point ahead. On a leg
        // from x 0 to x 10, a draw of 0.5 puts him at 4.75.
        const Vec3 at = from + (to - from) * std::clamp(Random::Value() * 0.95f, 0.f, 1.f);
        Object().SetPosition(at);
        // A patrol with a single point has both ends in one place, which leaves no direction to
        // face.
        if (Distance(at, to) > 0) Object().SetRotation(facing(at, to));
    }
    StartRoutine(beginPatrol());
}

Routine MasterThiefEnemy::beginPatrol() {
    co_await WaitFrames(k_FramesToPatrol);
    // An alarm raised during these frames has already set him running, and the patrol must not
    // overwrite that.
    if (m_State != eState::Wait) co_return;
    m_State = eState::GotoPoint;
    startPatrolMove();
}

void MasterThiefEnemy::startPatrolMove() {
    const SceneObject* target = PatrolTarget();
    // Without points he stays where he stands, and OnUpdate finds no target to arrive at.
    if (!m_Agent || !target) return;
    m_Agent->m_Speed = m_IdleData.Velocity;
    m_Agent->SetDestination(target->Position());
    m_Agent->Resume();
    if (Animator* body = animator()) body->SetBool(k_Walk, true);
}

void MasterThiefEnemy::OnUpdate() {
    switch (m_State) {
    case eState::GotoPoint:
        // Squares are compared, so 0.1 metres becomes 0.01 and no root is needed.
        if (const SceneObject* target = PatrolTarget();
            target && ExtensionMethodsV2::DistanceSqr(Object().Position(), target->Position()) <
                          k_ArrivedDistance * k_ArrivedDistance) {
            // The state changes at once, or the next frame would find him still at the point and
            // start another pause.
            m_State = eState::IdlePoint;
            if (Animator* body = animator()) body->SetBool(k_Walk, false);
            Tweens::After(*this, m_IdleData.IdleTime.Value(), &MasterThiefEnemy::pauseEndedCallback);
        }
        break;
    case eState::RunToPlayer: {
        RunToPlayerData& run = m_RunToPlayerData;
        run.TimeToUpdatePositionTargetNow += Time::Delta();
        if (run.TimeToUpdatePositionTargetNow > run.TimeToUpdatePositionTarget) {
            // The excess is dropped, not carried over. With frames of 0.1 seconds and an interval
            // of 0.35, he aims on every fourth frame.
            run.TimeToUpdatePositionTargetNow = 0;
            reAim();
        }
        break;
    }
    default: break;
    }
}

void MasterThiefEnemy::pauseEndedCallback() {
    // An alarm or the end may have come during the pause.
    if (m_State != eState::IdlePoint) return;
    m_State = eState::GotoPoint;
    ++m_IdleData.PointIndex;
    startPatrolMove();
}

void MasterThiefEnemy::reAim() {
    if (!m_Agent || !m_Player) return;
    Vec3 target = m_Player->Object().Position();
    if (m_RunToPlayerData.IsRandomPosition) {
        const float offset = m_RunToPlayerData.RandomPosition;
        target.x += Random::Range(-offset, offset);
        target.z += Random::Range(-offset, offset);
    }
    m_Agent->SetDestination(target);
}

void MasterThiefEnemy::StartAttention(MasterThiefPlayer& i_Player) {
    // A repeated alarm must not draw a new speed for a guard already on the run.
    if (m_State == eState::RunToPlayer) return;
    m_Player = i_Player;
    m_State = eState::RunToPlayer;
    if (m_Agent) {
        m_Agent->Resume();
        m_Agent->m_Speed = m_RunToPlayerData.Velocity.Value();
        m_Agent->m_AngularSpeed = m_RunToPlayerData.AngularSpeed;
    }
    // Aims at once instead of waiting for the first interval; m_Player has to be set by now, or
    // nothing happens.
    reAim();
    if (m_ViewTrigger) m_ViewTrigger->Object().SetActive(false);
    if (Animator* body = animator()) {
        body->SetBool(k_Walk, false);
        body->SetBool(k_IsRun, true);
    }
    // The state is already RunToPlayer, so a touch reported from now on passes the test in
    // attackUpdatedCallback.
    if (m_AttackTrigger) m_AttackTrigger->Object().SetActive(true);
}

void MasterThiefEnemy::SetAngry(SceneObject& i_Look) {
    // Leaving RunToPlayer also silences the attack trigger, which stays switched on.
    m_State = eState::Angry;
    if (m_Agent) m_Agent->Stop();
    if (Animator* body = animator()) {
        body->SetBool(k_Walk, false);
        body->SetBool(k_IsRun, false);
    }
    // m_Player is set only by an alarm, so a guard who never ran just stops.
    if (m_Player) StartRoutine(turnAngry(i_Look));
}

Routine MasterThiefEnemy::turnAngry(Ref<SceneObject> i_Look) {
    co_await RealSeconds(k_AngryDelay);
    // The look may have gone during the delay. His turn is worked out only now, from where both
    // stand after it.
    if (!i_Look) co_return;
    Tweens::Rotate(Object(), facing(Object().Position(), i_Look->Position()), k_AngryTurnTime)
        .Ease(eEase::OutSine)
        .RealTime();
    if (Animator* body = animator()) body->SetTrigger(k_Angry);
}

void MasterThiefEnemy::viewUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside && m_State != eState::RunToPlayer) OnViewTrigger.Raise(*this);
}

void MasterThiefEnemy::attackUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside && m_State == eState::RunToPlayer) OnAttackTrigger.Raise(*this);
}

Animator* MasterThiefEnemy::animator() const {
    return m_Controller ? &m_Controller->Animator() : nullptr;
}

} // namespace Cellblock
