#pragma once

#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

/// The player of the stealth level.
class CharacterStealthMasterPlayer final : public CharacterPlayerRun {
public:
    /// A stab has landed: the amplitude, frequency and seconds of the shake that goes with it.
    static inline Global<Event<float, float, float>> OnCameraShake;
};

} // namespace Cellblock
