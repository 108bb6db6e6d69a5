#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

namespace Cellblock {

struct HapticsData;

/// A sender's account of one flight: how the amount is shared among the icons, and when the last of them has landed.
class FlightLedger final {
public:
    /// Opens a flight. Every icon carries `i_IconValue`, and the last one the remainder too.
    void Begin(int i_Amount, int i_IconCount, int i_IconValue, Action i_CompleteCallback);
    /// Books the next icon out and returns what it carries.
    int TakeIcon();
    /// Books an icon in: the last one runs the callback. Each asks for a haptic.
    void Land(const HapticsData& i_Haptics);
    /// Runs the callback of a flight that has no icons.
    void Complete();

    int IconCount() const { return m_IconCount; }
    /// The amount that has not left yet.
    int Unsent() const { return m_Unsent; }

private:
    void playHaptic(eHaptic i_Type, float i_Cooldown);

    Action m_SendCompleteCallback;
    int m_Unsent = 0;
    int m_IconValue = 0;
    int m_IconCount = 0;
    int m_IconsSent = 0;
    int m_IconsLanded = 0;
    float m_NextHapticTime = 0; ///< game time
};

} // namespace Cellblock
