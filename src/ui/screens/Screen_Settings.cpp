/*
 * Gives each toggle its title, its present state and a setter that passes a change straight on to
 * the service that owns the setting; the screen keeps no copy.
 */
#include "ui/screens/Screen_Settings.h"

#include "engine/ui/Button.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/widgets/ToggleButton.h"

namespace Cellblock {

void Screen_Settings::OnEnable() {
    MenuScreenBase::OnEnable();
    Listen(m_CloseButton->OnClick, &Screen_Settings::Close);
}

void Screen_Settings::OnStart() {
    MenuScreenBase::OnStart();
    // Captures nothing in the setters, as a plain function pointer takes only such lambdas. An
    // index past the end of `m_Toggles` is skipped.
    const auto bind = [this](std::size_t i_Index, const char* i_Title, bool i_IsOn, void (*i_Set)(bool)) {
        if (i_Index < m_Toggles.size()) m_Toggles[i_Index]->Set(i_Title, i_IsOn, i_Set);
    };
    // The services store a mute while the toggle shows sound as on, hence the negation both ways.
    bind(0, "Music", !SoundManager::Instance().IsMusicMuted(),
         [](bool i_IsOn) { SoundManager::Instance().SetMusicMute(!i_IsOn); });
    bind(1, "SFX", !SoundManager::Instance().IsSFXMuted(),
         [](bool i_IsOn) { SoundManager::Instance().SetSFXMute(!i_IsOn); });
    bind(2, "Vibration", StorageManager::Instance().IsVibrationOn(),
         [](bool i_IsOn) { StorageManager::Instance().SetIsVibrationOn(i_IsOn); });
}

} // namespace Cellblock
