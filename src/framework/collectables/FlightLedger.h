#pragma once

#include "framework/Game.h"

namespace Cellblock {

struct HapticsData;

/// The account of one flight, shared by its icons: what each of them carries, and when the last has landed.
class FlightLedger final {
public:
    /// Every icon carries `i_IconValue`, and the last one the remainder too.
    FlightLedger(int i_Amount, int i_IconCount, int i_IconValue, Action i_CompleteCallback);

    /// Books the next icon out and returns what it carries.
    int TakeIcon();
    /// Books an icon in. The last one runs the callback; each then plays its haptic, unless one has just played.
    void Land(const HapticsData& i_Haptics);

    bool HasIconsLeft() const { return m_IconsSent < m_IconCount; }
    /// The share of the icons that has left, from 0 to 1.
    float ShareSent() const { return static_cast<float>(m_IconsSent) / static_cast<float>(m_IconCount); }
    /// The amount that has not left yet.
    int Unsent() const { return m_Unsent; }

private:
    Action m_SendCompleteCallback;
    int m_Unsent;
    int m_IconCount;
    int m_IconValue;
    int m_IconsSent = 0;
    int m_IconsLanded = 0;
    float m_NextHapticTime = 0; ///< game time
};

} // namespace Cellblock
