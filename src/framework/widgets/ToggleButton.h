#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

class ImageToggle;

/// A titled switch whose knob slides between two anchors.
class ToggleButton : public Component {
public:
    using ToggleCallback = std::function<void(bool)>;

    /// Raised whenever the state is shown: on a click, on enabling and by `Set`.
    Event<bool> OnToggle;

    Ref<Button> m_Button;
    Ref<Label> m_Title;
    Ref<ImageToggle> m_ToggleImage; ///< its object is the knob
    Ref<SceneObject> m_OffPosition; ///< a sibling of the knob, like `m_OnPosition`
    Ref<SceneObject> m_OnPosition;

    bool IsOn() const { return m_isOn; }
    /// Shows the title and the state, and only then replaces the listeners by the callback.
    virtual void Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback);
    virtual void SetState(bool i_SetTrue, bool i_Animate);
    virtual void OnButtonDown();

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_isOn = false;

private:
    Tween m_Slide;
};

} // namespace Cellblock
