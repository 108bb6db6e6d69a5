#include "content/screens/levels/Day5StartScreens.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stealth/day5start/Screen_Day5StealKeys.h"
#include "minigames/stealth/day5start/Screen_Day5TakeNote.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void BuildDay5TakeNoteScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day5TakeNote>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddDimmer(root, 0.45f);
    Image& card = AddCard(root, "Note", At::Centre(0, 120).Sized(860, 760));
    AddPopIn(card.Object());
    card.Object().SetLocalEuler({0, 0, 2});
    AddIcon(card, "📝", At::TopLeft(120, 120).Sized(150));
    AddText(card, "The office computer:", At::Top(120, 90).Sized(560, 120), 58).m_Style.Align = eTextAlign::Left;
    Label& login = AddText(card, "", At::Centre(0, -40).Sized(760, 300), 76);
    login.SetColor(Palette::k_Danger);
    auto& pattern = login.Object().Add<FormattedText>();
    pattern.m_Text = login;
    pattern.m_Format = "User: {0}\nPassword: {1}";
    screen.m_UsernamePassword = pattern;
    AddText(card, "Don't forget it!", At::Bottom(90).Sized(700, 90), 48);
    screen.m_OkButton = AddButton(root, "NoteOk", "OK", At::Bottom(360).Sized(480, 150));
}

void BuildDay5StealKeysScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Day5StealKeys>(i_Object);
    SceneObject& root = *screen.m_Root;
    screen.m_Input = AddJoystick(root).Object();
    screen.m_Tutorial =
        AddInfoPanel(root, "🔑", "Stand in the yellow ring behind a guard, out of his sight, to lift his keys",
                     eHandGesture::Joystick);
}

} // namespace Cellblock
