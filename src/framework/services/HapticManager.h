#pragma once

#include "engine/platform/Device.h"
#include "framework/Game.h"

namespace Cellblock {

/// The gate that every haptic passes: it plays only if the build allows haptics and the player has vibration on.
class HapticManager final : public Component {
public:
    void Haptic(eHaptic i_Haptic) const;

    /// Plays through the root object's gate, if it has one.
    static void Play(eHaptic i_Haptic);
};

} // namespace Cellblock
