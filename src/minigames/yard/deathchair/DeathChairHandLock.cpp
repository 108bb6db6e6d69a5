/*
 * Counts the hits on one lock and swaps the whole model for the broken one at the configured
 * number: with 3, two hits animate and the third breaks it.
 */
#include "minigames/yard/deathchair/DeathChairHandLock.h"

#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DeathChairData.h"

namespace Cellblock {

bool DeathChairHandLock::IsCompleted() const {
    return m_HitCount >= GameConfig::Instance().MiniGames.DeathChair.HitCountToHandLock;
}

void DeathChairHandLock::Hit() {
    ++m_HitCount;
    if (!IsCompleted()) {
        if (m_Animator) m_Animator->SetTrigger(k_Hit);
        return;
    }
    m_Simple->SetActive(false);
    m_Break->SetActive(true);
}

} // namespace Cellblock
