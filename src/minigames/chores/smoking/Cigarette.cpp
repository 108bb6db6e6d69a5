/*
 * Switches the smoke particles together with the flag that `IsSmoke` reports.
 */
#include "minigames/chores/smoking/Cigarette.h"

#include "engine/render/ParticleSystem.h"

namespace Cellblock {

void Cigarette::StartSmoke() {
    m_IsSmoke = true;
    m_SmokeParticles->Play();
}

void Cigarette::StopSmoke() {
    m_IsSmoke = false;
    m_SmokeParticles->Stop();
}

} // namespace Cellblock
