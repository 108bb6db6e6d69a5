/*
 * Builds a level's screen from four panels: a title with a start button, a sentence typed out on a
 * card, a hint to hold the screen, and a welcome with confetti. Each ends up in a field of the
 * Screen_BusEnterToJail component, which works them from there. A tap on the title calls that
 * component's DownTapToStart.
 */
#include "content/screens/levels/BusEnterJailScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Transitions.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/PlayerWidgets.h"
#include "content/screens/RewardKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "framework/util/Bound.h"
#include "minigames/yard/busenterjail/Screen_BusEnterToJail.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {
namespace {

using namespace Palette;

/// The game's name on a plate of bars.
void addLogo(WidgetParent i_Parent) {
    SceneObject& logo = AddGroup(i_Parent, "Logo", At::Top(380).Sized(960, 330)).Object();
    // The pop-in works on the outer object and the wobble on the inner one, so that the two
    // animations do not set the same transform.
    AddPopIn(logo, 0.2f);
    SceneObject& sign = AddGroup(logo, "Sign").Object();
    AddWobble(sign, 1.5f);
    // Seven bars, 118 apart, stand from -354 to 354. They are 330 tall behind a plate of 230, so
    // 50 units of them show above and below it.
    for (int i = -3; i <= 3; ++i) {
        Image& bar = AddBox(sign, "Bar", At::Centre(118 * float(i)).Sized(40, 330), k_Ink, 20);
        AddBox(bar, "Steel", At::Fill(8, 8), k_Chrome, 12);
    }
    Image& plate = AddCard(sign, "Plate", At::Centre().Sized(980, 230), k_Prisoner);
    AddTitle(plate, "CELLBLOCK", At::Centre(0, 6).Sized(920, 200), 152);
}

void addTitleScreen(Screen_BusEnterToJail& io_Screen) {
    MenuObject& panel = AddPanel(*io_Screen.m_Root, "Title");
    Button& start = AddButton(panel, "TapToStart", "TAP TO START", At::Bottom(290).Sized(700, 170));
    TakeTapsAnywhere(start);
    AddPulse(LabelOf(start).Object());
    start.OnClick.Subscribe(io_Screen, &Screen_BusEnterToJail::DownTapToStart);
    io_Screen.m_TapToStart = panel;

    io_Screen.m_RootFirstLevel = AddGroup(panel, "FirstLevel").Object();
    addLogo(*io_Screen.m_RootFirstLevel);
    AddCaption(*io_Screen.m_RootFirstLevel, "Your name:", At::Bottom(475, -235).Sized(300, 80), 52);
    AddPlayerNameField(*io_Screen.m_RootFirstLevel, At::Bottom(475, 140).Sized(420, 120));
    // Stands at the same height as the logo, so this and m_RootFirstLevel must not be shown
    // together.
    io_Screen.m_RootNextLevels = AddTitle(panel, "BACK SO SOON?", At::Top(380)).Object();
}

/// Types the sentence out, and puts it away before the gate comes into view.
MenuObject& addSentence(WidgetParent i_Parent) {
    static constexpr const char* k_Sentence = "Guilty of everything.\nSentence: 25 years.";
    MenuObject& panel = AddPanel(i_Parent, "WelcomeText");
    Image& card = AddCard(panel, "Card", At::Bottom(320).Sized(900, 250));
    AddIcon(card, "⚖️", At::Left(130, 6).Sized(160));
    Label& text = AddText(card, "", At::Centre(105, 6).Sized(620, 130), 58);
    // Aligned to the top left, the words stay put while letters are added; centred, a line would
    // shift with each one.
    text.m_Style.Align = eTextAlign::TopLeft;
    auto& typist = text.Object().Add<TextTypeAnimation>();
    // The card grows for 0.3 seconds, holds until 4 and is gone at 4.3, so the typing has to be
    // done before it starts to shrink. The event at 0 sets the typist going, and its name must
    // match the one bound below.
    AddClip(
        card.Object(),
        AnimationClip(4.3f)
            .Scale("", {{0, Vec3(0)}, {0.3f, Vec3(1), eEase::OutBack}, {4, Vec3(1)}, {4.3f, Vec3(0), eEase::InBack}})
            .Event(0, "Type"));
    card.Object().Require<Animator>().BindEvent("Type", Bound(typist, [&typist] {
                                                    typist.SetText(k_Sentence);
                                                    typist.StartAnimation(0.2f, {}, 0.04f);
                                                }));
    return panel;
}

SceneObject& addWelcome(WidgetParent i_Parent) {
    MenuObject& panel = AddPanel(i_Parent, "WelcomeToNewLife");
    panel.m_ShowAnimation.Delay = 0.25f; // until the walking hint has gone
    AddConfetti(panel);
    AddRibbon(panel, "WELCOME HOME!", At::Bottom(440), k_Prisoner);
    AddCaption(panel, "Your new life starts here", At::Bottom(290));
    return panel.Object();
}

} // namespace

void BuildBusEnterJailScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_BusEnterToJail>(i_Object, {GameConstants::eMiniGameType::BusEnterJail});
    SceneObject& root = *screen.m_Root;
    // Added first, so that the panels lie over it; the title is added last, over the other three.
    AddTouchArea(root);
    screen.m_WelcomeTextRoot = addSentence(root);
    screen.m_TapAndHoldToMove = AddPanel(root, "TapAndHoldToMove");
    AddGestureHint(*screen.m_TapAndHoldToMove, "Gesture", "Hold to walk in", eHandGesture::Hold, At::Bottom(330));
    screen.m_WelcomeToNewLife = addWelcome(root);
    addTitleScreen(screen);
}

} // namespace Cellblock
