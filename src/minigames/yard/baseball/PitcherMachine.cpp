/*
 * Launches a ball as a timed linear move and not by physics, then reports the ball with its flight
 * time.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigames/yard/baseball/PitcherBase.h"

namespace Cellblock {

void PitcherMachine::Shoot(Vec3 i_Target) {
    if (m_Animator) m_Animator->SetTrigger("Attack");
    BaseballBall& ball = Instantiate(m_BaseballBallPrefab, Object().Parent(), m_BallStart->WorldPose());
    ball.Object().SetActive(true);
    // Flight time is distance over speed: 18 metres at 30 a second take 0.6 seconds. The tween and
    // the event share this value, so listeners can time the arrival.
    const float time = Distance(i_Target, ball.Object().Position()) / m_ShootVelocity;
    Tweens::Move(ball.Object(), i_Target, time).Ease(eEase::Linear);
    if (m_ShootParticles) m_ShootParticles->Play();
    sendShootEvent(ball, time);
}

} // namespace Cellblock
