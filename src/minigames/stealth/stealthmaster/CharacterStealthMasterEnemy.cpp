/*
 * Moves guards between patrol points, times how long the player stays in a guard's view, and
 * brings guards down. ActivateEnemy starts the patrol, which then re-arms its own timer. When the
 * view's time is full it raises the global event, for the level and the player, then the local
 * one, which puts its own guard into FoundPlayer. The knife's trigger only reports a guard it can
 * hit; the kill comes later through Die. SetState runs a state's entry action, while Die and
 * GotoExit do the rest of the work around it.
 */
#include "minigames/stealth/stealthmaster/CharacterStealthMasterEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

namespace {

constexpr float k_WalkRemaining = 0.08f; ///< metres left of a patrol leg below which he stands

Vec3 forwardOf(const Ref<SceneObject>& i_Object) {
    return i_Object ? i_Object->Forward() : Vec3(0);
}

} // namespace

Vec3 StealthMasterMovePoint::Direction() const {
    return Object().Forward();
}

Vec3 StealthMasterMovePoint::LeftRotationBoundDirection() const {
    return forwardOf(m_LeftRotationBound);
}

Vec3 StealthMasterMovePoint::RightRotationBoundDirection() const {
    return forwardOf(m_RightRotationBound);
}

// The view.

void StealthMasterEnemyViewArea::Deactivate() {
    for (const Ref<Collider>& collider : m_Collider)
        if (collider) collider->SetEnabled(false);
}

void StealthMasterEnemyViewArea::OnEnable() {
    for (const Ref<Collider>& collider : m_Collider)
        if (collider) collider->SetEnabled(true);
}

void StealthMasterEnemyViewArea::OnTriggerEnter(Collider& i_Other) {
    if (i_Other.Object().HasTag(eTags::Player)) ++m_TriggerCount;
}

// m_TriggerCount counts colliders tagged Player, not players: with two inside, the first exit
// leaves 1 and the time runs on, and the second gives 0 and clears it. An exit without a counted
// entry is ignored, so the count is not pulled below zero.
void StealthMasterEnemyViewArea::OnTriggerExit(Collider& i_Other) {
    if (!i_Other.Object().HasTag(eTags::Player) || m_TriggerCount <= 0) return;
    if (--m_TriggerCount > 0) return;
    ProgressionData& progression = m_ProgressionData;
    progression.TimeNow = 0;
    refresh();
    if (progression.RootAttention) progression.RootAttention->SetActive(false);
    if (progression.RootProgression) progression.RootProgression->SetActive(false);
}

void StealthMasterEnemyViewArea::OnUpdate() {
    ProgressionData& progression = m_ProgressionData;
    const bool isOn = !m_Collider.empty() && m_Collider.front() && m_Collider.front()->IsEnabled();
    const bool isDead = m_CharacterStealthMasterEnemy &&
                        m_CharacterStealthMasterEnemy->State() == CharacterStealthMasterEnemy::eState::Dead;
    // With the default times of 0.35 and 0.2 the report comes at 0.55 s. From then on TimeNow
    // stays at or past the full time, so this return keeps the view from reporting again until an
    // exit sets it back to 0.
    if (m_TriggerCount <= 0 || !isOn || progression.TimeNow >= progression.FullTime() || isDead) return;
    progression.TimeNow += Time::Delta();
    refresh();
    // At the full time, not only past it: a time that lands on it exactly would otherwise never be reported.
    if (progression.TimeNow >= progression.FullTime()) {
        OnTrigger.Raise();
        OnTriggerLocal.Raise();
    }
}

void StealthMasterEnemyViewArea::refresh() {
    ProgressionData& progression = m_ProgressionData;
    // At a TimeNow of 0.175 out of 0.35 the ring stands at 0.5. During the attention phase the
    // quotient passes 1, and the clamp holds the ring at 0.
    if (progression.m_Progression)
        progression.m_Progression->OwnMaterial().SetFloat(
            Material::k_Progress, std::clamp(1 - progression.TimeNow / progression.Time, 0.f, 1.f));
    const bool isAttention = progression.TimeNow > progression.Time;
    if (progression.RootAttention) progression.RootAttention->SetActive(isAttention);
    if (progression.RootProgression) progression.RootProgression->SetActive(!isAttention);
}

// The guard.

void CharacterStealthMasterEnemy::OnEnable() {
    CharacterController::OnEnable();
    m_ChangePositionPeriod = Random::Range(ChangePositionPeriodRange.x, ChangePositionPeriodRange.y);
    if (ViewArea) Listen(ViewArea->OnTriggerLocal, &CharacterStealthMasterEnemy::OnViewAreaTriggered);
    if (Agent) {
        Agent->m_AngularSpeed = RotationSpeed;
        Agent->m_Speed = MoveSpeed;
    }
    if (m_DisableViewArea && ViewArea) ViewArea->Object().SetActive(false);
}

// m_State starts as Idle, so SetState(Idle) on a fresh guard returns at once and the patrol needs
// ActivateEnemy. The state is stored first because enterState switches on it.
void CharacterStealthMasterEnemy::SetState(eState i_State) {
    if (i_State == m_State) return;
    m_State = i_State;
    enterState();
}

void CharacterStealthMasterEnemy::ActivateEnemy() {
    enterState();
}

void CharacterStealthMasterEnemy::enterState() {
    switch (m_State) {
    case eState::Idle: changePositionIdle(); break;
    case eState::FoundPlayer:
        if (ViewArea) {
            ViewArea->Deactivate();
            ViewArea->Object().SetActive(false);
        }
        stopAgent();
        playAnimation("Scream", ScreamDelay);
        break;
    case eState::Dead:
        hideView();
        playAnimation("Die", m_DieData.Delay);
        break;
    case eState::GotoExit: hideView(); break;
    case eState::DangerSomewhere:
    case eState::DangerSpecific: break;
    }
}

// Each call sets the timer for the next one before it picks a point, so the patrol goes on even
// when there is no other point to walk to. Killing the old timer first means a second
// ActivateEnemy restarts the patrol instead of running two timers side by side.
void CharacterStealthMasterEnemy::changePositionIdle() {
    if (m_MovePoints.empty()) return;
    m_ChangePositionTween.Kill();
    m_ChangePositionTween =
        Tweens::After(*this, m_ChangePositionPeriod, &CharacterStealthMasterEnemy::changePositionIdle)
            .OnUpdate(*this, [this] {
                // With 0.5 m left he walks, with 0.05 m he stands until the next leg. A disabled
                // agent is not asked.
                if (Agent && Agent->IsEnabled())
                    Animator().SetBool("Walk", Agent->RemainingDistance() > k_WalkRemaining);
            });
    std::vector<Ref<StealthMasterMovePoint>> candidates;
    for (const Ref<StealthMasterMovePoint>& point : m_MovePoints)
        if (point && point != m_CurrentMovePoint) candidates.push_back(point);
    if (candidates.empty()) return;
    m_CurrentMovePoint = candidates[std::size_t(Random::Range(0, int(candidates.size())))];
    if (Agent && Agent->IsEnabled()) Agent->SetDestination(m_CurrentMovePoint->Position());
}

/// A hidden view reports no exit, so its ring and sign would stay as they were: one who no longer looks shows neither.
void CharacterStealthMasterEnemy::hideView() {
    if (!ViewArea) return;
    ViewArea->Object().SetActive(false);
    const StealthMasterEnemyViewArea::ProgressionData& progression = ViewArea->m_ProgressionData;
    if (progression.RootProgression) progression.RootProgression->SetActive(false);
    if (progression.RootAttention) progression.RootAttention->SetActive(false);
}

void CharacterStealthMasterEnemy::OnViewAreaTriggered() {
    SetState(eState::FoundPlayer);
}

void CharacterStealthMasterEnemy::stopAgent() {
    if (!Agent || !Agent->IsEnabled()) return;
    Agent->Stop();
    Agent->SetEnabled(false);
}

// Stopping the timers lets the last request win: a death that comes while a scream is still
// waiting cancels the scream.
void CharacterStealthMasterEnemy::playAnimation(std::string i_Trigger, float i_Delay) {
    StopAllTimers();
    StartTimer(i_Delay, [this, i_Trigger] { Animator().SetTrigger(i_Trigger); });
}

void CharacterStealthMasterEnemy::GotoExit(Vec3 i_Position) {
    if (m_State == eState::Dead || m_State == eState::GotoExit) return;
    SetState(eState::GotoExit);
    // Left running, the timer would call changePositionIdle and send him back to a patrol point.
    m_ChangePositionTween.Kill();
    Animator().SetBool("Walk", true);
    if (Agent && Agent->IsEnabled()) Agent->SetDestination(i_Position);
}

void CharacterStealthMasterEnemy::Die(Vec3 i_Dir, eDieType i_DieType) {
    if (m_State == eState::Dead || m_State == eState::GotoExit) return;
    SetState(eState::Dead);
    if (i_DieType == eDieType::Knife && KilledParticles) KilledParticles->Play();
    if (m_Collider) m_Collider->SetEnabled(false);
    stopAgent();
    // A squared length under 0.1, so a length under about 0.32, gives no usable direction, and he
    // falls backwards. The level's OnStart passes Vec3(0) and lands here; the knife's direction
    // normally has length 1 and is kept.
    if (Dot(i_Dir, i_Dir) < 0.1f) i_Dir = -Object().Forward();
    if (const Ref<SkinBase> skin = Skin(); skin && skin->Ragdoll) {
        for (const Ref<Muscle>& muscle : skin->Ragdoll->Muscles()) {
            const eMuscleGroup group = muscle->Group;
            if (group == eMuscleGroup::Spine || group == eMuscleGroup::Arm || group == eMuscleGroup::Hand)
                muscle->MapsPosition = true;
        }
        skin->Ragdoll->SetMode(Ragdoll::eMode::Active);
    }
    // A copy, so the lift added to Dir.y does not pile up in m_DieData: with Dir (1, 0, 0) and
    // ForceY 0.5 the direction becomes (1, 0.5, 0).
    DieForceData force = m_DieData.DieForceData;
    force.Dir = i_Dir;
    force.Dir.y += force.ForceY;
    StartRagdoll(force);
    if (i_DieType != eDieType::Knife) Object().SetActive(false);
}

// The knife's reach.

void StealthMasterHitTrigger::Deactivate() {
    if (m_Collider) m_Collider->SetEnabled(false);
}

void StealthMasterHitTrigger::OnEnable() {
    if (m_Collider) m_Collider->SetEnabled(true);
}

void StealthMasterHitTrigger::OnTriggerEnter(Collider& i_Other) {
    if (!i_Other.Object().HasTag(eTags::Police)) return;
    CharacterStealthMasterEnemy* police = i_Other.Object().Get<CharacterStealthMasterEnemy>();
    if (!police || police->State() == CharacterStealthMasterEnemy::eState::Dead || !police->IsHitEnabled) return;
    OnTrigger.Raise(*police);
}

} // namespace Cellblock
