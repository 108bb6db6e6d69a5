/*
 * Plays clicks, effects and music on separate sources. The mute choices live in the storage
 * manager; `applyMuteFlags` copies them to the sources at awakening and after each change made
 * through this class.
 */
#include "framework/services/SoundManagerBase.h"

#include "framework/storage/StorageManager.h"

namespace Cellblock {

void SoundManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    applyMuteFlags();
}

void SoundManagerBase::PlayUIClickSound() {
    if (SFXUIAudioSource) SFXUIAudioSource->PlayOneShot(UIClickSFX);
}

void SoundManagerBase::PlaySFX(std::shared_ptr<const AudioClip> i_AudioClip, float i_VolumeScale) {
    // A negative volume is dropped as well as 0.
    if (SFXGameAudioSource && i_VolumeScale > 0) SFXGameAudioSource->PlayOneShot(std::move(i_AudioClip), i_VolumeScale);
}

void SoundManagerBase::PlayMusic(std::shared_ptr<const AudioClip> i_AudioClip) {
    if (MusicSource) MusicSource->Clip = std::move(i_AudioClip);
    // The overload without a clip is virtual, so an override of it also governs music started
    // here.
    PlayMusic();
}

void SoundManagerBase::PlayMusic() {
    if (MusicSource) MusicSource->Play();
}

bool SoundManagerBase::IsMusicMuted() const {
    return StorageManager::Instance().IsMusicMuted();
}

void SoundManagerBase::SetMusicMute(bool i_IsMute) {
    // The choice is stored first, because `applyMuteFlags` reads it back from storage.
    StorageManager::Instance().SetIsMusicMuted(i_IsMute);
    applyMuteFlags();
}

void SoundManagerBase::ToggleMusicMute() {
    SetMusicMute(!IsMusicMuted());
}

bool SoundManagerBase::IsSFXMuted() const {
    return StorageManager::Instance().IsSFXMuted();
}

void SoundManagerBase::SetSFXMute(bool i_IsMute) {
    StorageManager::Instance().SetIsSFXMuted(i_IsMute);
    applyMuteFlags();
}

void SoundManagerBase::ToggleSFXMute() {
    SetSFXMute(!IsSFXMuted());
}

void SoundManagerBase::applyMuteFlags() {
    if (MusicSource) MusicSource->IsMuted = IsMusicMuted();
    if (!SFXUIAudioSource) return;
    SFXUIAudioSource->IsMuted = IsSFXMuted();
    if (SFXGameAudioSource) SFXGameAudioSource->IsMuted = IsSFXMuted();
}

} // namespace Cellblock
