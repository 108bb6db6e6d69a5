/*
 * Runs a thug through a cycle of states: walk to a spot near the player, wait, strike, and wait
 * again. Update notices the arrival, a tween starts the strike, and an event of the attack clip
 * lands it. A knife's hit breaks in at any point, cancels the pending tweens, and either fells him
 * or pushes him back before he walks again. Death is not a state: it is read from health, so the
 * steps test IsDie as well as m_State.
 */
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"

namespace Cellblock {
namespace {

constexpr int k_SolverIterations = 3;
constexpr float k_ArrivedSqr = 0.1f; ///< square metres from the spot where he strikes

// The animator is addressed by the enumerators' names, so renaming one means renaming the
// animator's parameter too.
std::string name(HitMasterEnemy::eAnimatorParameters i_Parameter) {
    return EnumName(i_Parameter);
}

} // namespace

Animator& HitMasterEnemy::Animator() const {
    return m_CharacterController->Animator();
}

void HitMasterEnemy::OnEnable() {
    Listen(m_CharacterController->OnAnimationV1, &HitMasterEnemy::animationCallback);
}

void HitMasterEnemy::OnStart() {
    StartRoutine(startRagdoll());
}

Routine HitMasterEnemy::startRagdoll() {
    co_await WaitFrames(2);
    SkinBase& skin = *m_CharacterController->Skin();
    skin.Ragdoll->SetSolverIterations(k_SolverIterations);
    skin.Ragdoll->SetMode(Ragdoll::eMode::Active);
    skin.SetMuscleData(m_DefaultMuscleData);
}

void HitMasterEnemy::OnUpdate() {
    if (IsDie() || m_State != eState::GotoPlayer) return;
    const Vec3 gap = Object().Position() - m_AIData.MoveTarget;
    // 0.1 square metres is a reach of about 0.32 metres. prepareAttack leaves GotoPlayer, so this
    // fires once for each walk.
    if (Dot(gap, gap) < k_ArrivedSqr) prepareAttack();
}

void HitMasterEnemy::Activate(HitMasterPlayer& i_CharacterPlayer) {
    // The player is stored even when he is not waiting. If he is still being pushed back by a hit,
    // the end of that push finds the player and starts the walk.
    m_CharacterPlayer = i_CharacterPlayer;
    if (m_State == eState::Wait && !IsDie()) gotoPlayer();
}

void HitMasterEnemy::gotoPlayer() {
    if (IsDie() || !m_CharacterPlayer) return;
    m_State = eState::GotoPlayer;
    const Vec3 player = m_CharacterPlayer->Object().Position();
    const Vec3 direction = Normalized(WithY(Object().Position() - player, 0));
    // The spot lies on the level line from the player to the thug. With the player at x 0, the
    // thug at x 10 and a Distance of 1.5, he heads for x 1.5. It is worked out once for each walk
    // and does not follow the player.
    m_AIData.MoveTarget = player + direction * m_AIData.Attack.Distance;
    NavAgent& agent = *m_AIData.Agent;
    // A hit stops the agent, so it has to be resumed before it will walk again.
    agent.Resume();
    agent.SetDestination(m_AIData.MoveTarget);
    const std::vector<int>& walks = m_AnimatorData.m_WalkIndexes;
    const int walk = walks.empty() ? 0 : walks[std::size_t(Random::Range(0, int(walks.size())))];
    Animator().SetInteger(name(eAnimatorParameters::WalkIndex), walk);
    Animator().SetBool(name(eAnimatorParameters::Walk), true);
}

void HitMasterEnemy::prepareAttack() {
    if (IsDie() || !m_CharacterPlayer) return;
    Animator().SetBool(name(eAnimatorParameters::Walk), false);
    m_State = eState::WaitToAttack;
    clearTweens();
    m_AIData.Attack.Tween = Tweens::After(*this, m_AIData.Attack.Delay, [this] {
        if (m_State != eState::WaitToAttack || IsDie()) return;
        m_State = eState::Attack;
        Animator().SetTrigger(name(eAnimatorParameters::Attack));
    });
}

void HitMasterEnemy::animationCallback(CharacterController&, const std::string& i_Event) {
    if (i_Event == EnumName(eAnimatorEvents::CreatedHit)) attack();
}

void HitMasterEnemy::attack() {
    // The clip may still send its event after a knife has interrupted the swing; the state is then
    // GetHit and the blow is dropped.
    if (IsDie() || m_State != eState::Attack || !m_CharacterPlayer) return;
    HitMasterPlayer& player = *m_CharacterPlayer;
    player.Hit(Normalized(player.Object().Position() - Object().Position()));
    if (!player.IsDie()) prepareAttack();
}

void HitMasterEnemy::Hit(Collider& i_Collider, Vec3 i_Dir, Vec3 i_HitPoint) {
    if (IsDie()) return;
    int& health = m_HealthData.Health;
    health -= 1;
    // The struck body is looked up among the ragdoll's muscles to learn which part it is. A head
    // hit sets health to 0 whatever was left; any other costs 1, so a thug with 5 falls at the
    // fifth.
    if (const RigidBody* body = i_Collider.AttachedBody()) {
        for (const Ref<Muscle>& muscle : m_CharacterController->Skin()->Ragdoll->Muscles())
            if (muscle->Body.Get() == body) {
                if (muscle->Group == eMuscleGroup::Head) health = 0;
                break;
            }
    }

    const bool isDie = IsDie();
    if (isDie) {
        if (m_ParticlesData.Glow) m_ParticlesData.Glow->Stop();
        m_DieForce.Dir = i_Dir + Vec3(0, m_DieForce.ForceY, 0);
        clearTweens();
        m_AIData.Agent->Stop();
        m_AIData.Agent->SetEnabled(false);
        m_CharacterController->StartRagdoll(m_DieForce);
    } else {
        getHit(i_Dir);
    }

    const Template<>& effect = isDie ? m_ParticlesData.CriticalHit : m_ParticlesData.Hit;
    if (effect) {
        // The effect faces back along the level part of the flight and keeps its vertical part: a
        // knife flying (0, 0.1, 1) gives (0, 0.1, -1).
        const Quat facing = LookRotation({-i_Dir.x, i_Dir.y, -i_Dir.z});
        Instantiate(effect, &Object(), Pose{i_HitPoint, facing});
    }
    // Raised last, so listeners see his health and state already settled.
    OnDamaged.Raise(*this, isDie);
}

void HitMasterEnemy::getHit(Vec3 i_Dir) {
    m_AIData.Agent->Stop();
    m_State = eState::GetHit;
    Animator().SetTrigger(name(eAnimatorParameters::GetHit));
    Animator().SetBool(name(eAnimatorParameters::Walk), false);
    // Drops the strike that was due and any earlier push, so a second hit starts the push and the
    // pause afresh.
    clearTweens();
    const AIData::GetHitData& data = m_AIData.GetHit;
    // Only the level part of the direction pushes, so a steep knife moves him less: (0.6, -0.8, 0)
    // at 0.35 metres gives 0.21.
    const Vec3 push = Object().Position() + Vec3(i_Dir.x, 0, i_Dir.z) * data.Distance;
    m_AIData.GetHit.Tweens = Tweens::Sequence(*this)
                                 .Append(Tweens::Move(Object(), push, data.Time).Ease(eEase::OutSine))
                                 .AppendInterval(data.DelayAfter)
                                 .AppendCallback([this] {
                                     if (m_CharacterPlayer) {
                                         gotoPlayer();
                                     } else {
                                         m_State = eState::Wait;
                                     }
                                 });
}

void HitMasterEnemy::clearTweens() {
    m_AIData.Attack.Tween.Kill();
    m_AIData.GetHit.Tweens.Kill();
}

} // namespace Cellblock
