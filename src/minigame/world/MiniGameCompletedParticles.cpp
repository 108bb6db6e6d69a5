/*
 * On enable it subscribes to two events: a completed mini-game starts a routine that plays the
 * particles after m_DelaySimple, and a game reset both stops and clears them.
 */
#include "minigame/world/MiniGameCompletedParticles.h"

#include "engine/render/ParticleSystem.h"
#include "framework/core/GameManagerBase.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

void MiniGameCompletedParticles::OnEnable() {
    Listen(MiniGameBase::OnMiniGameCompleted, [this] { StartRoutine(playLater()); });
    Listen(GameManagerBase::OnGameReset, &MiniGameCompletedParticles::gameResetCallback);
}

Routine MiniGameCompletedParticles::playLater() {
    co_await WaitIfPositive(m_DelaySimple);
    m_Particles->Play();
}

void MiniGameCompletedParticles::gameResetCallback() {
    m_Particles->Stop();
    m_Particles->Clear();
}

} // namespace Cellblock
