/*
 * Flips a setting in the service that owns it, then reads it back and hands it to the subclass's
 * `updateState` to draw. No copy of the setting is kept here, so the look follows the stored
 * value.
 */
#include "ui/screens/ButtonSwitchBase.h"

#include "engine/ui/Image.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void ButtonSwitchBase::OnEnable() {
    ButtonBase::OnEnable();
    updateState(isOn());
}

void ButtonSwitchBase::Down() {
    switch (m_Setting) {
    case eSetting::Music: SoundManager::Instance().ToggleMusicMute(); break;
    case eSetting::Sound: SoundManager::Instance().ToggleSFXMute(); break;
    case eSetting::Vibration: StorageManager::Instance().SetIsVibrationOn(!isOn()); break;
    }
    updateState(isOn());
    ButtonBase::Down();
}

bool ButtonSwitchBase::isOn() const {
    // The sound service keeps mute flags, the opposite of what the button shows, hence the
    // negation here and below.
    if (m_Setting == eSetting::Music) return !SoundManager::Instance().IsMusicMuted();
    if (m_Setting == eSetting::Sound) return !SoundManager::Instance().IsSFXMuted();
    return StorageManager::Instance().IsVibrationOn();
}

void ButtonAudioBase::updateState(bool i_IsOn) {
    if (!Image) Image = Object().Get<Engine::Image>();
    Image->SetSprite(i_IsOn ? NormalImage : MuteImage);
    // The two sprites may differ in size, so the image is fitted again after each swap.
    Image->SetNativeSize();
}

void ButtonToggleGOBase::updateState(bool i_IsOn) {
    On->SetActive(i_IsOn);
    Off->SetActive(!i_IsOn);
}

} // namespace Cellblock
