#pragma once

#include "framework/services/SoundManagerBase.h"

namespace Cellblock {

/// The game's sound manager. It starts the music source's clip at its first frame.
class SoundManager final : public SoundManagerBase {
public:
    /// Silent when no click has been authored.
    void PlayUIClickSound() override {
        if (UIClickSFX) SoundManagerBase::PlayUIClickSound();
    }

protected:
    void OnStart() override {
        if (MusicSource && MusicSource->Clip && !MusicSource->IsPlaying()) PlayMusic();
    }
};

} // namespace Cellblock
