/*
 * Clicks, enabling and `Set` all go through `SetState`, which swaps the image, stores the value
 * and raises the event last, so a listener that asks `IsOn` already gets the new state.
 */
#include "framework/widgets/ToggleButton2.h"

#include "engine/ui/Label.h"
#include "framework/util/Bound.h"
#include "framework/widgets/ExtendedButton.h"
#include "framework/widgets/ImageToggle.h"

namespace Cellblock {

void ToggleButton2::OnEnable() {
    m_Button->Setup(Bound(*this, &ToggleButton2::OnButtonDown));
    SetState(m_isOn);
}

void ToggleButton2::Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback) {
    if (m_Title) m_Title->SetText(i_Title);
    SetState(i_State);
    OnToggle.Clear();
    if (i_Callback) OnToggle.Subscribe(std::move(i_Callback));
}

void ToggleButton2::SetState(bool i_SetTrue) {
    m_ToggleImage->Set(i_SetTrue);
    m_isOn = i_SetTrue;
    OnToggle.Raise(i_SetTrue);
}

} // namespace Cellblock
