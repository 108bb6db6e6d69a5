/*
 * Keeps two running sums for a flight, what has left and what has landed, and compares the second
 * with the full amount to find the end. It must be owned by a `shared_ptr`, as the haptic timer
 * takes a weak reference to it.
 */
#include "framework/collectables/FlightLedger.h"

#include "engine/tween/Tweens.h"
#include "framework/collectables/CollectableData.h"
#include "framework/services/HapticManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

FlightLedger::FlightLedger(int i_CollectableAmount, int i_IconCount, int i_IconValue, Action i_SendCompleteCallback)
    : m_SendCompleteCallback(std::move(i_SendCompleteCallback)), m_CollectableAmount(i_CollectableAmount),
      m_IconCount(i_IconCount), m_IconValue(i_IconValue) {}

int FlightLedger::TakeIcon() {
    // The last icon takes all that is unsent. For 25 in 2 icons of 10 it returns 10, then 15; for
    // 3 in 5 icons of 0 it returns four zeros, then 3.
    const int value = ++m_IconsSent < m_IconCount ? m_IconValue : Unsent();
    m_SentCollectableAmount += value;
    return value;
}

void FlightLedger::Land(int i_Value, const HapticsData& i_Haptics) {
    m_ReceivedCollectableAmount += i_Value;
    const bool isComplete = m_ReceivedCollectableAmount == m_CollectableAmount;
    // Icons that carry nothing may land after the amount is in; the callback is for the amount.
    if (isComplete) InvokeSafe(std::exchange(m_SendCompleteCallback, {}));
    if (i_Haptics.IsPlayHapticsOnReceive)
        playHaptic(isComplete ? i_Haptics.CompleteHaptics : i_Haptics.ReceivedHaptics, i_Haptics.HapticsCooldown);
}

void FlightLedger::playHaptic(eHaptic i_Haptic, float i_Cooldown) {
    if (m_IsHapticsCooldown) return;
    m_IsHapticsCooldown = true;
    HapticManager::Play(i_Haptic);
    // The weak reference lets the timer run out harmlessly when the ledger is gone before the
    // cooldown ends.
    Tweens::After(i_Cooldown, [flight = weak_from_this()] {
        if (const auto ledger = flight.lock()) ledger->m_IsHapticsCooldown = false;
    }).RealTime(false);
}

} // namespace Cellblock
