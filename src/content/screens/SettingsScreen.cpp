/*
 * Builds the settings pop-up and the gear button that opens it. The gear refers to the pop-up only
 * by the string "Screen_Settings", so that name must stay equal to the one the screen is
 * registered under.
 */
#include "content/screens/SettingsScreen.h"

#include "content/kit/Widgets.h"
#include "ui/screens/ButtonBase.h"
#include "ui/screens/Screen_Settings.h"
#include "ui/screens/ToggleButtonV2.h"

namespace Cellblock {

void BuildSettingsScreen(SceneObject& i_Object) {
    // Made inactive before its class and widgets are added, so the pop-up starts closed.
    i_Object.SetActive(false);
    auto& screen = i_Object.Add<Screen_Settings>();
    Image& card = AddPopup(i_Object, "Settings", "SETTINGS", {880, 860}).Card;
    screen.m_Toggles = {AddToggle(card, "Music", "🎵", "Music", At::Top(190)),
                        AddToggle(card, "SFX", "🔊", "SFX", At::Top(345)),
                        AddToggle(card, "Vibration", "📳", "Vibration", At::Top(500))};
    screen.m_CloseButton = AddButton(card, "CloseButton", "DONE", At::Bottom(150));
}

void BuildGear(SceneObject& i_Object) {
    Button& gear = AddButton(i_Object, "Gear", "⚙️", At::TopLeft(100, 100), eButtonLook::Round);
    gear.Object().Add<ButtonOpenScreen>().m_Screen = "Screen_Settings";
}

} // namespace Cellblock
