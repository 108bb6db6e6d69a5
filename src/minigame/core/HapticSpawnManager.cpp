/*
 * Cues offered during a frame compete by priority; the update plays the winner at most, and
 * empties the slot for the next round.
 */
#include "minigame/core/HapticSpawnManager.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/services/HapticManager.h"

namespace Cellblock {

void HapticDataV2::Haptic() const {
    HapticSpawnManager::Instance().Haptic(*this);
}

void HapticSpawnManager::Haptic(const HapticDataV2& i_HapticDataV2) {
    // The empty slot counts as -1 and the comparison is strict, so a cue needs a priority of at
    // least 0. After a 2, another 2 is dropped and a 3 replaces it.
    if (!i_HapticDataV2.IsWork || i_HapticDataV2.Priority <= m_LastPriority) return;
    m_LastPriority = i_HapticDataV2.Priority;
    m_HapticType = i_HapticDataV2.HapticType;
}

void HapticSpawnManager::OnUpdate() {
    if (m_LastPriority == k_NothingPending) return;
    m_LastPriority = k_NothingPending;
    if (Time::Now() - m_LastTime > GameConfig::Instance().Settings.Haptic.MinDelay) HapticManager::Play(m_HapticType);
    // Moves on even when the cue was dropped, so cues that keep coming closer together than
    // `MinDelay` stay silent until a longer gap.
    m_LastTime = Time::Now();
}

} // namespace Cellblock
