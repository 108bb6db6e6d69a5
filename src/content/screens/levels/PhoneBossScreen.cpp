/*
 * Builds the screen of the level with the ringing phone: a stick and a hint for the walk, a button
 * to answer, the chat, and a slanted banner for the result. Each helper hangs its widgets under
 * the screen's root and hands them to Screen_PhoneBoss, so the root has to exist before the
 * helpers run. The chat alone is also wired to put itself away here.
 */
#include "content/screens/levels/PhoneBossScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Transitions.h"
#include "content/screens/ChatPanel.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "minigames/yard/phoneboss/Screen_PhoneBoss.h"
#include "ui/chat/ChatMaster.h"

namespace Cellblock {
namespace {

using namespace Palette;

MenuObject& addPickUpHint(Screen_PhoneBoss& io_Screen) {
    MenuObject& hint = AddPanel(*io_Screen.m_Root, "PhoneHint");
    AddHintLine(hint, "It's for you. Tap to answer", At::Bottom(660));
    Button& button = AddButton(hint, "PickUp", "📞 PICK UP", At::Bottom(470));
    // The line above asks for a tap without saying where, so one beside the pill has to count too.
    TakeTapsAnywhere(button);
    button.OnClick.Subscribe(io_Screen, &Screen_PhoneBoss::DownHintPhone);
    AddHand(hint, eHandGesture::Tap, At::Bottom(410, 285)); // at the end of the pill, clear of its words
    return hint;
}

/// A little smaller than usual, to leave the player's face in view. It makes way for the banner.
void addChat(Screen_PhoneBoss& io_Screen) {
    SceneObject& frame = AddGroup(*io_Screen.m_Root, "ChatFrame", At::Bottom(20).Sized(1080, 0)).Object();
    // Scaling the group shrinks all that the chat puts in it at once: 1080 across becomes about
    // 886.
    frame.SetLocalScale(Vec3(0.82f));
    const ChatPanelData chat = AddChatPanel(frame);
    io_Screen.m_Talk = chat.Root;
    io_Screen.m_ChatMaster = chat.ChatMaster;
    io_Screen.m_PrefabsData = {chat.OtherSpeach, chat.PlayerSpeach};
    chat.ChatMaster->OnCompleted.Subscribe(*chat.Root, &MenuObject::StartHideAnimationAndDisable);
}

Screen_PhoneBoss::EndEffectData addBanner(WidgetParent i_Parent) {
    // Far wider than the 1080 of the chat's frame, so that the tilt does not bring the band's ends
    // into view.
    Image& band = AddBox(i_Parent, "EndBanner", At::Bottom(560).Sized(1800, 250), k_Ink.WithAlpha(0.88f), 0);
    band.Object().SetLocalEuler({0, 0, 5});
    band.Object().SetActive(false);
    AddPopIn(band.Object(), 0.15f);
    // The title starts empty, since the words and colours of both results travel in this data.
    return {.DelayToCompleted = 0.2f,
            .Root = band.Object(),
            .Lines = {AddBox(band, "Line", At::Top(0).Sized(1800, 30), k_White, 0),
                      AddBox(band, "Line", At::Bottom(0).Sized(1800, 30), k_White, 0)},
            .Text = AddTitle(band, "", At::Centre().Sized(980, 180), 116),
            .FailText = "HE'S FURIOUS!",
            .WinText = "YOU'RE HIRED!",
            .FailColor = k_Danger,
            .WinColor = k_Go};
}

} // namespace

void BuildPhoneBossScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_PhoneBoss>(i_Object, {GameConstants::eMiniGameType::PhoneBoss});
    SceneObject& root = *screen.m_Root;
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to the ringing phone");
    screen.m_PhoneHint = addPickUpHint(screen);
    addChat(screen);
    screen.m_EndEffectData = addBanner(root);
}

} // namespace Cellblock
