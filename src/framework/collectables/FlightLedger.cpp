#include "framework/collectables/FlightLedger.h"

#include "framework/collectables/CollectableData.h"
#include "framework/services/HapticManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

FlightLedger::FlightLedger(int i_Amount, int i_IconCount, int i_IconValue, Action i_CompleteCallback)
    : m_SendCompleteCallback(std::move(i_CompleteCallback)), m_Unsent(i_Amount), m_IconCount(i_IconCount),
      m_IconValue(i_IconValue) {}

int FlightLedger::TakeIcon() {
    const int value = ++m_IconsSent < m_IconCount ? m_IconValue : m_Unsent;
    m_Unsent -= value;
    return value;
}

void FlightLedger::Land(const HapticsData& i_Haptics) {
    const bool isLast = ++m_IconsLanded == m_IconCount;
    if (isLast) InvokeSafe(m_SendCompleteCallback);

    if (!i_Haptics.IsPlayHapticsOnReceive || Time::Now() < m_NextHapticTime) return;
    m_NextHapticTime = Time::Now() + i_Haptics.HapticsCooldown;
    HapticManager::Play(isLast ? i_Haptics.CompleteHaptics : i_Haptics.ReceivedHaptics);
}

} // namespace Cellblock
