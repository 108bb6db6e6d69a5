#pragma once

#include "engine/platform/AudioSource.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"

namespace Cellblock {

class SoundManager;

/// Owns the music source and the two effect sources, and keeps them muted as the player chose. A missing source is
/// skipped.
class SoundManagerBase : public Singleton<SoundManager> {
public:
    Ref<AudioSource> MusicSource;
    Ref<AudioSource> SFXGameAudioSource;
    Ref<AudioSource> SFXUIAudioSource;
    std::shared_ptr<const AudioClip> UIClickSFX;

    virtual void PlayUIClickSound();
    /// Plays nothing at a volume of 0.
    virtual void PlaySFX(std::shared_ptr<const AudioClip> i_AudioClip, float i_VolumeScale = 1);
    virtual void PlayMusic(std::shared_ptr<const AudioClip> i_AudioClip);
    virtual void PlayMusic();

    bool IsMusicMuted() const;
    virtual void SetMusicMute(bool i_IsMute);
    virtual void ToggleMusicMute();
    bool IsSFXMuted() const;
    virtual void SetSFXMute(bool i_IsMute);
    virtual void ToggleSFXMute();

    int ExecutionOrder() const override { return eExecutionOrder::SoundManager; }

protected:
    void OnAwakeEvent() override;

private:
    void applyMuteFlags();
};

} // namespace Cellblock
