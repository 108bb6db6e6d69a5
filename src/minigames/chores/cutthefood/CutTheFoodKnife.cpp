/*
 * Swings the cleaver for as long as cutting is held, speeds it up or slows it with a boost, and
 * handles its damage and breaking. StartCut and StopCut set the wish to cut, while cut runs one
 * swing and swingEnded decides whether another follows. OnCut is raised at the bottom of the
 * swing, and a listener may answer with StartDamage, which pauses chopping until damageEnded.
 * Health is restored by Clear.
 */
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

float CutTheFoodKnife::BoostData::Boost() const {
    // The result scales the swing times, so a boost below 1 means faster chops. With a boost of
    // 0.5 reached after 4 cuts, 2 cuts give 0.75. A count of 0 or less applies the full boost at
    // once.
    const float share = m_CutToBoosts > 0 ? float(m_CutNow) / float(m_CutToBoosts) : 1;
    return Lerp(1, m_Boost, share);
}

float CutTheFoodKnife::HealthData::Progression() const {
    return HealthDefault > 0 ? Clamp(float(Health) / float(HealthDefault), 0, 1) : 0;
}

void CutTheFoodKnife::OnCreate() {
    // The health set on the component becomes the full value that Progression divides by and Clear
    // restores.
    m_Health.HealthDefault = m_Health.Health;
    if (m_Rotator) m_DefaultAngle = m_Rotator->LocalEuler();
}

void CutTheFoodKnife::StartCut() {
    if (m_IsCut) return;
    m_IsCut = true;
    cut();
}

void CutTheFoodKnife::cut() {
    // A refused swing is not lost: m_IsCut stays set, and swingEnded or damageEnded calls cut
    // again once its own block is lifted.
    if (m_IsCutAnimation || m_DamageData.IsDamage) return;
    m_IsCutAnimation = true;
    m_CutTween.Kill();
    const float boost = m_BoostData.Boost();
    m_CutTween =
        Tweens::Sequence(*this)
            .Append(Tweens::RotateLocal(m_Rotator, Vec3(m_CutAngle, 0, 0), m_TimeToAngle * boost).Ease(eEase::OutSine))
            .AppendCallback([knife = Ref<CutTheFoodKnife>(*this)] {
                // Raised before the return stroke, so damage taken here is already in force when
                // swingEnded asks for the next chop.
                if (knife) knife->OnCut.Raise(*knife);
            })
            .Append(Tweens::RotateLocal(m_Rotator, m_DefaultAngle, m_TimeToDefault * boost).Ease(eEase::OutSine))
            .AppendCallback([knife = Ref<CutTheFoodKnife>(*this)] {
                if (knife) knife->swingEnded();
            });
}

void CutTheFoodKnife::swingEnded() {
    m_IsCutAnimation = false;
    // Letting go does not break off a swing; it ends here, and the boost built up is dropped.
    if (!m_IsCut) {
        m_BoostData.ResetCut();
        return;
    }
    m_BoostData.AddCut();
    cut();
}

void CutTheFoodKnife::StartDamage() {
    if (m_DamageData.IsDamage) return;
    --m_Health.Health;
    // The last point of health breaks the knife and returns early, so no damage pause or timer is
    // started.
    if (m_Health.IsDie()) {
        if (m_DieData.Disable) m_DieData.Disable->SetActive(false);
        for (const Ref<Engine::RigidBody>& body : m_DieData.Bodies) {
            if (!body) continue;
            body->Object().SetActive(true);
            // Hung beside the knife, the pieces fly without following its movement and stay
            // visible if it is switched off.
            body->Object().SetParent(Object().Parent());
            body->AddForce(k_Up * m_DieData.Force.Value(), Engine::eForceMode::Impulse);
            body->AddTorque(Random::Game().OnUnitSphere() * m_DieData.ForceTorque.Value(), Engine::eForceMode::Impulse);
        }
        if (m_DieData.Particles) m_DieData.Particles->Play();
        return;
    }
    if (m_Animator) m_Animator->SetBool(EnumName(eAnimatorParameters::Damage), true);
    m_DamageData.IsDamage = true;
    if (m_DamageData.DamageParticles) m_DamageData.DamageParticles->Play();
    Tweens::After(*this, m_DamageData.Time, &CutTheFoodKnife::damageEnded);
}

void CutTheFoodKnife::damageEnded() {
    if (m_Animator) m_Animator->SetBool(EnumName(eAnimatorParameters::Damage), false);
    m_DamageData.IsDamage = false;
    if (m_DamageData.DamageParticles) m_DamageData.DamageParticles->Stop();
    if (m_IsCut) cut();
}

void CutTheFoodKnife::Clear() {
    // Undoes a break as well: below, the whole knife is shown again and the pieces are hidden and
    // moved back next to it.
    if (m_Health.Health < m_Health.HealthDefault) m_Health.Health = m_Health.HealthDefault;
    m_BoostData.ResetCut();
    if (!m_DieData.Disable) return;
    m_DieData.Disable->SetActive(true);
    for (const Ref<Engine::RigidBody>& body : m_DieData.Bodies) {
        if (!body) continue;
        body->Object().SetActive(false);
        body->Object().SetParent(m_DieData.Disable->Parent());
    }
}

} // namespace Cellblock
