#pragma once

#include "engine/ui/Sprite.h"
#include "ui/screens/ButtonBase.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// A button that flips one of the player's settings and shows how it stands.
class ButtonSwitchBase : public ButtonBase {
public:
    enum class eSetting { Music, Sound, Vibration };

    explicit ButtonSwitchBase(eSetting i_Setting) : m_Setting(i_Setting) {}

    /// The click comes last, so that switching the sound on is heard and switching it off is not.
    void Down() override;

protected:
    void OnEnable() override;
    void OnStart() override { updateState(isOn()); }
    virtual void updateState(bool i_IsOn) = 0;

private:
    bool isOn() const;

    eSetting m_Setting;
};

/// Shows its setting by swapping a sprite.
class ButtonAudioBase : public ButtonSwitchBase {
public:
    using ButtonSwitchBase::ButtonSwitchBase;

    Ref<Engine::Image> Image; ///< the object's own when unset
    Sprite NormalImage;
    Sprite MuteImage;

protected:
    void updateState(bool i_IsOn) override;
};

/// Shows its setting by one of two objects.
class ButtonToggleGOBase : public ButtonSwitchBase {
public:
    using ButtonSwitchBase::ButtonSwitchBase;

    Ref<SceneObject> On;
    Ref<SceneObject> Off;

protected:
    void updateState(bool i_IsOn) override;
};

template <class Look, ButtonSwitchBase::eSetting Setting>
class ButtonSwitch final : public Look {
public:
    ButtonSwitch() : Look(Setting) {}
};

using ButtonMusic = ButtonSwitch<ButtonAudioBase, ButtonSwitchBase::eSetting::Music>;
using ButtonSound = ButtonSwitch<ButtonAudioBase, ButtonSwitchBase::eSetting::Sound>;
using ButtonVibration = ButtonSwitch<ButtonAudioBase, ButtonSwitchBase::eSetting::Vibration>;
using ButtonToggleMusic = ButtonSwitch<ButtonToggleGOBase, ButtonSwitchBase::eSetting::Music>;
using ButtonToggleSound = ButtonSwitch<ButtonToggleGOBase, ButtonSwitchBase::eSetting::Sound>;
using ButtonToggleVibration = ButtonSwitch<ButtonToggleGOBase, ButtonSwitchBase::eSetting::Vibration>;

} // namespace Cellblock
