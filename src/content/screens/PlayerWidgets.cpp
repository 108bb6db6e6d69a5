/*
 * Builds two widgets the same way: it makes a widget from the kit, adds a hub component to the
 * same object and points that component at the widget.
 */
#include "content/screens/PlayerWidgets.h"

#include "content/kit/Widgets.h"
#include "engine/ui/TextField.h"
#include "hub/welcome/BuffMeter.h"
#include "hub/welcome/PlayerNameInput.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

PlayerNameInput& AddPlayerNameField(WidgetParent i_Parent, const Placement& i_Place) {
    TextField& field = AddTextField(i_Parent, "PlayerName", "Your name", i_Place);
    auto& input = field.Object().Add<PlayerNameInput>();
    input.m_Input = field;
    // The input hears of edits only through this subscription; without it a typed name would not
    // reach the callback.
    field.OnValueChanged.Subscribe(input, &PlayerNameInput::InputValueChangedCallback);
    return input;
}

BuffMeter& AddBuffMeter(WidgetParent i_Parent, const Placement& i_Place) {
    ProgressBar& bar = AddBar(i_Parent, "BuffMeter", i_Place, Palette::k_Prisoner);
    AddIcon(bar, "💪", At::Left(-14, 8).Sized(84));
    auto& meter = bar.Object().Add<BuffMeter>();
    meter.m_ProgressBar = bar;
    return meter;
}

} // namespace Cellblock
