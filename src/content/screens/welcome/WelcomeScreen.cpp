/*
 * Builds the display of the welcome room under the m_Root of one Screen_Welcome. The helpers make
 * panels and popups from the widget kit and hand the parts to fields of the screen or of a
 * component on the panel, which work with them from then on. The new-day sequence is also wired up
 * here, by event subscriptions that lead from one step to the next.
 */
#include "content/screens/welcome/WelcomeScreen.h"

#include "content/arcade/ArcadeOverlay.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "content/screens/ChatPanel.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "content/screens/welcome/IdlePanel.h"
#include "content/screens/welcome/VaultPanel.h"
#include "hub/arcade/ArcadeScreen.h"
#include "hub/welcome/NewDayAnimation.h"
#include "hub/welcome/PopupYesNo.h"
#include "hub/welcome/Screen_Welcome.h"
#include "hub/welcome/WelcomeRoomClaimPrize.h"
#include "hub/welcome/WelcomeTextAnimation.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/HudTexts.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {
namespace {

using namespace Palette;

// GET CIGS and LIGHT UP stand at the same spot, At::Bottom(420), as alternatives: with both
// active, one would lie over the other.
void addSmokingPanels(Screen_Welcome& io_Screen) {
    MenuObject& question = AddPanel(*io_Screen.m_Root, "SmokeQuestion");
    AddTitle(question, "Sneak a smoke?", At::Bottom(600), 96);
    Button& video = AddButton(question, "SmokeForVideo", "GET CIGS", At::Bottom(420), eButtonLook::Video);
    Button& yes = AddButton(question, "SmokeYes", "LIGHT UP", At::Bottom(420));
    Button& no = AddButton(question, "SmokeNo", "Not now", At::Bottom(255), eButtonLook::Decline);
    // Filled by position: the panel, the three buttons, then the objects of those buttons in the
    // same order. A swap in one half alone would pair a button with another one's object.
    io_Screen.m_PrepareToSmokeData = {question, video, yes, no, video.Object(), yes.Object(), no.Object()};

    MenuObject& smoking = AddPanel(*io_Screen.m_Root, "Smoking");
    io_Screen.m_SmokeData = {smoking,
                             AddButton(smoking, "StopSmoking", "PUT IT OUT", At::Bottom(420), eButtonLook::Danger)};
}

TextTypeAnimation& typed(Label& io_Label, float i_SecondsPerLetter) {
    auto& typing = io_Label.Object().Add<TextTypeAnimation>();
    typing.m_DelayToNewLetter = i_SecondsPerLetter;
    return typing;
}

/// It takes no presses, so an impatient player can be out of bed before it has gone.
SceneObject& addNewDay(Screen_Welcome& io_Screen) {
    MenuObject& panel = AddPanel(*io_Screen.m_Root, "NewDay");
    auto& newDay = panel.Object().Add<NewDayAnimation>();
    newDay.m_Self = panel;
    newDay.m_Background = AddFadeIn(AddBox(panel, "Night", At::Fill(-200, -200), k_Ink, 0).Object());
    newDay.m_Background->m_HideAnimation.Time = 0.7f;
    // With show times of zero the night covers the room at once; only its hiding is gradual, over
    // 0.7 s.
    panel.m_ShowAnimation.Time = newDay.m_Background->m_ShowAnimation.Time = 0;
    newDay.m_DelayToShowTextes = 0.2f;
    newDay.m_DelayToHideBG = 2.2f; // half a second after the date is typed, which the texts then follow

    SceneObject& texts = AddGroup(panel, "Texts", At::Centre(0, -40)).Object();
    newDay.m_TextesRoot = texts;
    AddSpin(AddIcon(texts, "☀️", At::Centre(0, 330).Sized(240)).Object(), 10);
    SceneObject& day = AddTitle(texts, "DAY {0}", At::Centre(0, 110).Sized(900, 210), 200, k_Reward).Object();
    day.Add<FormattedText>();
    day.Add<DayText>();

    auto& writing = texts.Add<WelcomeTextAnimation>();
    writing.m_SelfMenuObject = AddPopIn(texts);
    // At one delay per character the title's 15 take 0.6 s, and a date such as "Friday, May 1"
    // takes 13 * 0.03 = 0.39 s. The delays above are fixed, so a longer text or a slower rate
    // needs them retimed.
    writing.m_Title = typed(AddTitle(texts, "RISE AND SHINE!", At::Centre(0, -50).Sized(980, 120), 96), 0.04f);
    writing.m_Date = typed(AddCaption(texts, "dddd, MMMM d", At::Centre(0, -160).Sized(980, 80), 64), 0.03f);
    writing.m_DelayToClose = 0.9f;
    // The end of the sequence is a chain: the finished texts close the new day, and the finished
    // new day brings up the hint about moving.
    writing.m_OnCompleted.Subscribe(newDay, &NewDayAnimation::Close);
    newDay.m_OnCompleted.Subscribe(io_Screen, &Screen_Welcome::ShowDragToMoveHint);
    return panel.Object();
}

PopupYesNo& addVideoPopup(SceneObject& i_Root) {
    const PopupParts parts = AddPopup(i_Root, "VideoPopup", "", {880, 760});
    parts.Root.Object().SetActive(false);
    AddWobble(AddIcon(parts.Card, "📺", At::Top(240).Sized(240)).Object());
    auto& popup = parts.Root.Object().Add<PopupYesNo>();
    popup.m_Root = parts.Root;
    popup.m_Title = parts.Title;
    popup.m_Yes = AddButton(parts.Card, "WatchVideo", "", At::Bottom(275), eButtonLook::Video);
    popup.m_No = AddButton(parts.Card, "NoVideo", "No thanks", At::Bottom(115), eButtonLook::Decline);
    // The label is looked up through m_Yes, so that has to be set first.
    popup.m_RVText = LabelOf(*popup.m_Yes);
    return popup;
}

} // namespace

void BuildWelcomeScreen(SceneObject& i_Object) {
    // Comes first, because it supplies the root that the calls below build on.
    auto& screen = AddLevelScreen<Screen_Welcome>(i_Object, {GameConstants::eMiniGameType::Room});
    screen.m_ShowEvents = {MenuScreenBaseV2::eTypeEvent::WelcomeRoom};
    SceneObject& root = *screen.m_Root;

    AddJoystick(root);
    AddIdlePanel(screen);
    screen.m_ArcadeScreen = AddArcadeOverlay(root);
    AddVaultPanel(screen);
    addSmokingPanels(screen);
    screen.m_ChatMasterData = AddChatPanel(root, "No caller ID", "👤");
    screen.m_NewDayAnimation = addNewDay(screen);
    // The screen and the prize claim share one popup, so what either sets on it the other sees
    // too. m_WelcomeRoomClaimPrize is dereferenced here and must have been set by the calls above.
    screen.m_PopupRV = screen.m_WelcomeRoomClaimPrize->m_PopupRV = addVideoPopup(root);
}

} // namespace Cellblock
