/*
 * Walks an enemy in from either side and then keeps it striking by way of its own animation.
 * `OnStart` runs `walkIn`, whose tween ends in `arrivedCallback`, which schedules the first
 * `strike`; the clip's event then comes back to `animationCallback`, which announces the hit and
 * schedules the next strike. `Init` must run before the walk starts, or the enemy stays where it
 * is.
 */
#include "hub/arcade/ArcadeMachineEnemy.h"

#include "engine/physics/Ragdoll.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {
namespace {

constexpr float k_TimeToVanish = 4; ///< seconds after the fall

} // namespace

void ArcadeMachineEnemy::Init(float i_Velocity, float i_AttackPosition) {
    m_EnemyStateState = eEnemyState::GotoPlayer;
    if (!m_MovementData) m_MovementData = MovementData{i_Velocity, i_AttackPosition, {}};
}

void ArcadeMachineEnemy::Hit(Vec3 i_Direction) {
    if (IsDie()) return;
    --m_Health;
    // Only the hit that takes the last health gets past here, so `OnDie` is raised once.
    if (!IsDie()) return;

    killMove();
    m_DieData.Dir = i_Direction + k_Up * m_DieData.ForceY;
    if (Ragdoll* ragdoll = m_CharacterController->Skin()->Ragdoll) {
        ragdoll->SetSolverIterations(2);
        ragdoll->SetMode(Ragdoll::eMode::Active);
    }
    m_CharacterController->StartRagdoll(m_DieData);
    Tweens::After(*this, k_TimeToVanish, [this] { Object().Destroy(); });
    OnDie.Raise(*this);
}

void ArcadeMachineEnemy::StopMove() {
    m_EnemyStateState = eEnemyState::Hit;
    killMove();
    m_FighterController->StartIdleAnimation(Animator());
}

void ArcadeMachineEnemy::OnEnable() {
    Listen(m_CharacterController->OnAnimationV1, &ArcadeMachineEnemy::animationCallback);
}

Routine ArcadeMachineEnemy::walkIn() {
    co_await NextFrame{};
    co_await EndOfFrame{};
    // Turns it towards the middle: an enemy at x -3 gets a yaw of 90, one at x 3 gets -90.
    Object().SetLocalEuler({0, Object().LocalPosition().x <= 0 ? 90 : -90, 0});
    startMove(0);
}

void ArcadeMachineEnemy::startMove(float i_Delay) {
    if (!m_MovementData) return;
    killMove();
    m_EnemyStateState = eEnemyState::GotoPlayer;
    m_FighterController->StartMoveAnimation(Animator());

    MovementData& walk = *m_MovementData;
    // With a velocity of 2, the way from x -5 to x -1 takes |-1 + 5| / 2 = 2 seconds. The velocity
    // must be above 0.
    const float time = std::abs(walk.AttackPosition - Object().LocalPosition().x) / walk.Velocity;
    walk.MoveTween = Tweens::MoveLocalX(Object(), walk.AttackPosition, time)
                         .Ease(eEase::Linear)
                         .Delay(i_Delay)
                         .OnComplete(*this, &ArcadeMachineEnemy::arrivedCallback);
}

void ArcadeMachineEnemy::killMove() {
    if (m_MovementData) m_MovementData->MoveTween.Kill();
}

void ArcadeMachineEnemy::strike() {
    if (!IsDie()) m_FighterController->StartHitAnimation(Animator(), true);
}

void ArcadeMachineEnemy::arrivedCallback() {
    if (IsDie()) return;
    m_FighterController->StartIdleAnimation(Animator());
    m_EnemyStateState = eEnemyState::WaitToHit;
    Tweens::After(*this, m_DelayToAttack.Value(), &ArcadeMachineEnemy::strike);
}

void ArcadeMachineEnemy::animationCallback(CharacterController&, const std::string& i_Text) {
    // The event of a clip that was already playing may still arrive after the enemy is stopped or
    // felled, and must not count as a hit.
    if (IsDie() || m_EnemyStateState != eEnemyState::WaitToHit) return;
    const std::optional<AnimationEventData> event = AnimationEventData::FromText(i_Text);
    if (!event || event->EventType != ArcadeMachineFighterController::eSkinAnimationEventType::CreateHit) return;

    // `StopMove` may come during the delay, so the state is looked at again when it ends.
    Tweens::After(*this, m_DelayToNextAttacks.Value(), [this] {
        if (m_EnemyStateState == eEnemyState::WaitToHit) strike();
    });
    OnCreatedHit.Raise(*this, *event);
}

} // namespace Cellblock
