/*
 * Runs the player's strike, the speed-up after it and his fall. A report from the knife's trigger
 * starts strike, which waits out the dash, kills the guard, calls startBuff and after a further
 * pause sets m_IsActive to let the next strike begin. startBuff moves the factor by which Velocity
 * multiplies the base speed. A report from any guard's view sets m_IsDie, which strike reads after
 * its dash.
 */
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterEnemy.h"

namespace Cellblock {

float CharacterStealthMasterPlayer::Velocity() const {
    return CharacterPlayerRun::Velocity() * m_HitAccelerationData.m_AccelerationNow;
}

void CharacterStealthMasterPlayer::UpdateSkin() {
    if (m_Knife) m_Knife->SetParent(&Object()); // or it would go with the old skin
    CharacterPlayerRun::UpdateSkin();
    if (m_NewParentKnifeAnimation && Skin())
        m_NewParentKnifeAnimation->SetNewParent(Skin()->HandRightKnife, -1, 0, eEase::OutSine);
}

void CharacterStealthMasterPlayer::OnEnable() {
    CharacterPlayerRun::OnEnable();
    m_IsActive = true;
    Listen(StealthMasterHitTrigger::OnTrigger, &CharacterStealthMasterPlayer::onHitTriggerEntered);
    Listen(StealthMasterEnemyViewArea::OnTrigger, &CharacterStealthMasterPlayer::onTriggerEnemyArea);
}

void CharacterStealthMasterPlayer::onHitTriggerEntered(CharacterStealthMasterEnemy& i_Police) {
    if (!m_IsActive) return;
    m_IsActive = false;
    StartRoutine(strike(i_Police));
}

// The guard is taken as a Ref by value because the coroutine goes on after its caller has
// returned, and he is tested again after the wait.
Routine CharacterStealthMasterPlayer::strike(Ref<CharacterStealthMasterEnemy> i_Police) {
    Animator().SetTrigger("Dash");
    Animator().SetTrigger("Stab");
    if (!m_StabAnimationTypes.empty())
        Animator().SetInteger("StabType",
                              m_StabAnimationTypes[std::size_t(Random::Range(0, int(m_StabAnimationTypes.size())))]);
    co_await Seconds(m_DashDuration);
    // Caught during the dash, the player neither kills nor speeds up.
    if (!m_IsDie) {
        OnCameraShake.Raise(m_KillEnemyCameraShakeAmplitude, m_KillEnemyCameraShakeDrequency,
                            m_KillEnemyCameraShakeDuration);
        if (i_Police) {
            Vec3 direction = i_Police->Object().Position() - Object().Position();
            if (Dot(direction, direction) > 0) direction = Normalized(direction);
            i_Police->Die(direction, CharacterStealthMasterEnemy::eDieType::Knife);
        }
        startBuff();
    }
    co_await Seconds(m_DelayAfterStab);
    m_IsActive = true;
}

void CharacterStealthMasterPlayer::startBuff() {
    HitAccelerationData& data = m_HitAccelerationData;
    // Without the Kill, a second stab within the 1.2 s of a default buff (0.1 + 0.8 + 0.3) would
    // leave two sequences writing the same field.
    data.m_Tweens.Kill();
    data.m_Tweens = Tweens::Sequence(*this)
                        .Append(Tweens::Field(*this, data.m_AccelerationNow, data.m_Buff, data.m_TimeToBuff))
                        .AppendInterval(data.m_TimeBuff)
                        .Append(Tweens::Field(*this, data.m_AccelerationNow, 1, data.m_TimeToNormal));
}

void CharacterStealthMasterPlayer::onTriggerEnemyArea() {
    if (m_IsDie) return; // he falls once, whoever else sees him
    m_IsActive = false;
    m_IsWalk = false;
    Animator().SetTrigger("Fall");
    m_IsDie = true;
}

} // namespace Cellblock
