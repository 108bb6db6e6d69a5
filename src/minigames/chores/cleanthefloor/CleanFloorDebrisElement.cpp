/*
 * Gives a piece of litter a random look when enabled, and plays its sweep as one timed routine
 * when the brush touches it. The level counts the piece only when that routine raises OnCleaned,
 * not at the touch.
 */
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {
namespace {

constexpr float k_AfterCleanedParticlesTime = 2; ///< seconds that the last puff plays

} // namespace

void CleanFloorDebrisElement::OnEnable() {
    m_IsActive = true;
    if (!m_RootModel || m_RootModel->ChildCount() == 0) return;
    // The upper bound is left out: three children give 0, 1 or 2.
    const int shown = Random::Range(0, m_RootModel->ChildCount());
    for (int index = 0; index < m_RootModel->ChildCount(); ++index) m_RootModel->Child(index).SetActive(index == shown);
    m_RootModel->SetLocalEuler({0, float(Random::Range(0, 360)), 0});
}

void CleanFloorDebrisElement::Cleaned() {
    if (!m_IsActive) return;
    // Cleared before the routine starts, so a second touch during the sweep can't count the piece
    // twice.
    m_IsActive = false;
    StartRoutine(clean());
}

Routine CleanFloorDebrisElement::clean() {
    if (m_IdleParticles) m_IdleParticles->Stop();
    m_ScaleTween.Kill();
    if (m_ScalableBody) m_ScaleTween = Tweens::Scale(*m_ScalableBody, 0, m_ScaleDownDuration).Ease(m_ScaleDownEase);
    // The shrinking isn't waited for, and the two delays add up: with 0.5 and 1, OnCleaned comes
    // 1.5 seconds after the touch.
    co_await Seconds(m_PlayCleanedParticlesDelay);
    if (m_CleanedParticles) m_CleanedParticles->Play();
    co_await Seconds(m_PlayAfterCleanedParticlesDelay);
    OnCleaned.Raise();
    if (m_AfterCleanedParticles) m_AfterCleanedParticles->Play();
    co_await Seconds(k_AfterCleanedParticlesTime);
    if (m_AfterCleanedParticles) m_AfterCleanedParticles->Stop();
}

} // namespace Cellblock
