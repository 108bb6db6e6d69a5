#pragma once

#include "framework/services/SoundManagerBase.h"

namespace Cellblock {

/// The game's sound manager.
class SoundManager final : public SoundManagerBase {
public:
    /// Silent when no click has been authored.
    void PlayUIClickSound() override {
        if (UIClickSFX) SoundManagerBase::PlayUIClickSound();
    }
};

} // namespace Cellblock
