/*
 * Passes each change of the switch, from a click, from enabling or from Set, through SetState,
 * which places the knob, swaps its image, stores the state and raises OnToggle.
 */
#include "framework/widgets/ToggleButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/widgets/ImageToggle.h"

namespace Cellblock {

namespace {

constexpr float k_SlideTime = 0.25f; ///< seconds

} // namespace

void ToggleButton::OnEnable() {
    m_Button->OnClick.Subscribe(*this, &ToggleButton::OnButtonDown);
    SetState(m_isOn, false);
}

void ToggleButton::OnDisable() {
    if (m_Button) m_Button->OnClick.Clear();
}

void ToggleButton::Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback) {
    if (m_Title) m_Title->SetText(i_Title);
    SetState(i_State, false);
    OnToggle.Clear();
    if (i_Callback) OnToggle.Subscribe(std::move(i_Callback));
}

void ToggleButton::SetState(bool i_SetTrue, bool i_Animate) {
    // An earlier slide would otherwise go on moving the knob towards its old anchor.
    m_Slide.Kill();
    SceneObject& knob = m_ToggleImage->Object();
    const Vec3 anchor = (i_SetTrue ? m_OnPosition : m_OffPosition)->LocalPosition();
    if (i_Animate)
        m_Slide = Tweens::MoveLocal(knob, anchor, k_SlideTime).Ease(eEase::OutCirc).RealTime();
    else
        knob.SetLocalPosition(anchor);

    m_ToggleImage->Set(i_SetTrue);
    // Stored before the event, so a listener that asks IsOn gets the new state.
    m_isOn = i_SetTrue;
    OnToggle.Raise(i_SetTrue);
}

void ToggleButton::OnButtonDown() {
    SetState(!m_isOn, true);
}

} // namespace Cellblock
