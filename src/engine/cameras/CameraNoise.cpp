/*
 * Sums two sines per axis over a phase that starts at random and advances with game time at a
 * different rate for each axis.
 */
#include "engine/cameras/CameraNoise.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

Quat CameraNoise::Tilt() const {
    // The weights add up to 1, so a swing never exceeds the gain.
    const Vec3 wave = glm::sin(m_Phase) * 0.7f + glm::sin(m_Phase * 2.3f) * 0.3f;
    return Euler(wave * Vec3(1, 1, 0.5f) * m_AmplitudeGain);
}

void CameraNoise::OnCreate() {
    m_Phase = Random::Effects().OnUnitSphere() * 10.f;
}

void CameraNoise::OnUpdate() {
    m_Phase += Vec3(1, 0.83f, 1.19f) * (2 * k_Pi * m_FrequencyGain * Time::Delta());
}

} // namespace Engine
