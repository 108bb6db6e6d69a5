#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

#include <memory>

namespace Cellblock {

struct HapticsData;

/// The account of one flight, shared by its icons: what each of them carries, and when the whole amount has landed.
/// Each flight keeps its own, so that a second send of a sender neither resets nor completes the first.
class FlightLedger final : public std::enable_shared_from_this<FlightLedger> {
public:
    /// Every icon carries `i_IconValue`, and the last one the remainder too.
    FlightLedger(int i_CollectableAmount, int i_IconCount, int i_IconValue, Action i_SendCompleteCallback);

    /// Books the next icon out and returns what it carries.
    int TakeIcon();
    /// Books in an icon that carried `i_Value`. When the whole amount is in, the callback runs, once; each landing
    /// then asks for its haptic, which is dropped while one played less than the cooldown ago.
    void Land(int i_Value, const HapticsData& i_Haptics);

    bool HasIconsLeft() const { return m_IconsSent < m_IconCount; }
    /// The share of the icons that has left, from 0 to 1.
    float ShareSent() const { return static_cast<float>(m_IconsSent) / static_cast<float>(m_IconCount); }
    /// The amount that has not left yet.
    int Unsent() const { return m_CollectableAmount - m_SentCollectableAmount; }

private:
    void playHaptic(eHaptic i_Haptic, float i_Cooldown);

    Action m_SendCompleteCallback;
    int m_CollectableAmount;
    int m_SentCollectableAmount = 0; ///< the sum of the values of the icons that have left
    int m_ReceivedCollectableAmount = 0; ///< the sum of the values of the icons that have landed
    bool m_IsHapticsCooldown = false; ///< a haptic of the flight played less than the cooldown ago
    int m_IconCount;
    int m_IconValue;
    int m_IconsSent = 0;
};

} // namespace Cellblock
