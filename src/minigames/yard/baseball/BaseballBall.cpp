/*
 * Flies a batted ball into a target that may move. The carrier is kept at the target's position
 * while the ball follows its arc in the carrier's local space, so the arc itself needs no
 * correction. On landing physics takes over, and the caller's callback runs last.
 */
#include "minigames/yard/baseball/BaseballBall.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/ExplosionTimeTrigger.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"

namespace Cellblock {

void BaseballBall::ShootToTarget(BaseballTargetLinker& i_Linker, Action i_Callback) {
    SceneObject& carrier = *m_FakeParent;
    carrier.SetParent(Object().Parent());
    carrier.SetPosition(i_Linker.Object().Position());
    // The ball joins after the carrier has been placed, or that move would drag it along.
    Object().SetParent(&carrier);

    const Vec3 start = Object().LocalPosition();
    // Points from the target to the ball, so the arc ends on the near side. From (0, 0, 10) with
    // radius 1 and height 1 it ends at (0, 0, 1) over a top of (0, 1, 5.5), and at speed 35 takes
    // about 0.26 seconds.
    const Vec3 direction = Normalized(start);
    const Vec3 end = direction * i_Linker.Radius();
    const Vec3 top = (start + end) / 2.f + Vec3(0, m_ShootToTargetPower, 0);
    const float duration = (Length(start - top) + Length(end - top)) / m_ShootToTargetVelocity;

    Ref<SceneObject> carrierRef = carrier;
    Ref<BaseballTargetLinker> linker = i_Linker;
    Tweens::JumpLocal(Object(), end, m_ShootToTargetPower, duration)
        .Ease(eEase::Linear)
        .OnUpdate([carrierRef, linker] {
            // If either is gone in mid-flight, the carrier is no longer moved and the arc still
            // finishes.
            if (carrierRef && linker) carrierRef->SetPosition(linker->Object().Position());
        })
        .OnComplete(*this, [this, direction, i_Callback] { arrived(direction, i_Callback); });
}

void BaseballBall::arrived(Vec3 i_Direction, Action i_Callback) {
    if (ExplosionParticles) {
        ExplosionParticles->Object().SetActive(true);
        ExplosionParticles->Play();
    }
    if (m_ExplosionTimeTrigger) {
        // Left with the carrier, so it does not bounce away with the ball.
        m_ExplosionTimeTrigger->Object().SetParent(m_FakeParent.Get());
        m_ExplosionTimeTrigger->Object().SetActive(true);
    }
    Body->SetKinematic(false);
    Body->AddForce(Vec3(-i_Direction.x, m_ShootBackY, -i_Direction.z) * m_ShootBackForce, eForceMode::Impulse);
    if (i_Callback) i_Callback();
}

} // namespace Cellblock
