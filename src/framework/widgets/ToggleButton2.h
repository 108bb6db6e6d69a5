#pragma once

#include "framework/Game.h"

#include <functional>
#include <string>

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class ExtendedButton;
class ImageToggle;

/// A titled switch on an `ExtendedButton`, which only swaps its images.
class ToggleButton2 final : public Component {
public:
    using ToggleCallback = std::function<void(bool)>;

    /// Raised whenever the state is shown: on a click, on enabling and by `Set`.
    Event<bool> OnToggle;

    Ref<ExtendedButton> m_Button;
    Ref<Label> m_Title;
    Ref<ImageToggle> m_ToggleImage;

    bool IsOn() const { return m_isOn; }
    /// Shows the title and the state, and only then replaces the listeners by the callback.
    void Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback);
    void SetState(bool i_SetTrue);
    void OnButtonDown() { SetState(!m_isOn); }

protected:
    void OnEnable() override;

private:
    bool m_isOn = false;
};

} // namespace Cellblock
