#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

namespace Cellblock {

/// The gate that every haptic passes: it plays only if the build allows haptics and the player has vibration on.
class HapticManager final : public Component {
public:
    /// The two switches choose a device's fallbacks for a kind it cannot play; the one motor that the platform drives
    /// plays every kind, so they change nothing here. The game passes false and true.
    void Haptic(eHaptic i_Haptic, bool defaultToRegularVibrate = false,
                bool allowVibrationOnLegacyDevices = true) const;
    /// The motor's plain buzz, past the gate. Nothing calls it.
    void DummyFunction() const;

    /// Plays through the root object's gate, if it has one.
    static void Play(eHaptic i_Haptic);
};

} // namespace Cellblock
