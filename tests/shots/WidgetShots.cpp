/*
 * Draws the widget kit on four sheets and saves a picture of each. The test hands one builder at a
 * time to `saveSheet`, which loads a scene with a camera and a canvas, lets the builder fill the
 * canvas, runs the scene briefly and takes the picture. The builders share no state, so a sheet
 * can be added or moved without touching the others. Nothing here asserts anything about the
 * pictures.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/kit/Figure.h"
#include "content/kit/HintHand.h"
#include "content/kit/Outfits.h"
#include "content/kit/WidgetSprites.h"
#include "content/kit/Widgets.h"
#include "content/kit/WorldWidgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextField.h"
#include "support/Harness.h"
#include "ui/screens/ProgressBar.h"
#include "ui/screens/ToggleButtonV2.h"

namespace Cellblock {
namespace {

// The harness is a local, so a sheet's application is gone before the next one starts. The builder
// is a plain function pointer, which means that it cannot capture anything and must get all it
// needs from the canvas.
void saveSheet(const std::string& i_Name, void (*i_Build)(SceneObject& i_Screen)) {
    HarnessOptions options;
    options.WindowSize = {810, 1440};
    Harness harness(options);
    Scene::Load([=](SceneObject& i_Root) {
        i_Root.AddChild("Camera", {0, 0, -4}).Add<Camera>().SetBackgroundColor(Palette::k_Corridor);
        i_Build(AddScreenCanvas(i_Root, "Sheet", eCanvasOrder::Screens));
    });
    // Whatever moves is pictured at the moment it has reached after this run, so another length
    // changes the sheets that hold animated widgets.
    harness.Run(0.65f);
    Harness::SavePicture(i_Name);
}

void buildControls(SceneObject& i_Screen) {
    AddTitle(i_Screen, "MISSION DONE!", At::Top(270));
    AddCaption(i_Screen, "Day 3 · <color=#ffcf3f>The yard</color> ⚾", At::Top(385));
    AddButton(i_Screen, "Settings", "⚙", At::TopLeft(100, 100), eButtonLook::Round);
    AddChip(i_Screen, "Timer", "⏰", "0:42", At::Top(100, -80));
    AddChip(i_Screen, "Coins", "coin", "1250", At::TopRight(190, 100));

    // The card is the parent of the toggles and the text field, so their positions count from its
    // edges and not from the screen's.
    Image& card = AddCard(i_Screen, "Card", At::Top(730).Sized(900, 540));
    AddToggle(card, "Music", "🎵", "Music", At::Top(105)).SetState(true, false);
    AddToggle(card, "Vibration", "📳", "Vibration", At::Top(245));
    AddTextField(card, "Name", "Your name", At::Bottom(135));

    // The bar and the dial are filled in part, so that the picture shows both the filled and the
    // empty stretch.
    AddBar(i_Screen, "Bar", At::Top(1080, -120)).SetProgress(0.62f, false);
    Image& dial = AddDial(i_Screen, "Dial", At::Top(1140, 380), Palette::k_Reward);
    dial.SetFillAmount(0.7f);
    AddCaption(dial, "7", At::Centre(), 80);
    StackLayout& icons = AddRow(i_Screen, "Icons", At::Top(1200, -120), 8);
    for (const char* name : {"tick", "cross", "arrow", "star", "heart", "🔑", "🔑#white"})
        AddIcon(icons, name, At::Centre().Sized(96));

    AddButton(i_Screen, "Video", "CLAIM x3", At::Bottom(540), eButtonLook::Video);
    // The first number of a position is the distance from the edge and the second the shift
    // sideways. Three buttons 330 wide at -350, 0 and 350 therefore stand in one row with gaps of
    // 20.
    AddButton(i_Screen, "Go", "NEXT", At::Bottom(350, -350).Sized(330, 150));
    AddButton(i_Screen, "Neutral", "RETRY", At::Bottom(350).Sized(330, 150), eButtonLook::Neutral);
    AddButton(i_Screen, "Danger", "QUIT", At::Bottom(350, 350).Sized(330, 150), eButtonLook::Danger);
    AddButton(i_Screen, "Decline", "No thanks", At::Bottom(160, -250), eButtonLook::Decline);
    AddButton(i_Screen, "Locked", "LOCKED", At::Bottom(160, 250).Sized(420, 140)).SetInteractable(false);
}

void buildHints(SceneObject& i_Screen) {
    AddGestureHint(i_Screen, "Tap", "Tap", eHandGesture::Tap, At::Top(340, -280));
    AddGestureHint(i_Screen, "Hold", "Hold", eHandGesture::Hold, At::Top(340, 240));
    AddGestureHint(i_Screen, "Rub", "Scrub the floor", eHandGesture::Rub, At::Top(930, -220), {360, 0});
    AddGestureHint(i_Screen, "Swipe", "Swipe", eHandGesture::Swipe, At::Top(990, 300), {0, 240});
    AddGestureHint(i_Screen, "Circle", "Stir", eHandGesture::Circle, At::Bottom(340, 260), {240, 0});
    AddGestureHint(i_Screen, "Joystick", "Drag to move", eHandGesture::Joystick, At::Bottom(340, -270));
}

void buildPopup(SceneObject& i_Screen) {
    const PopupParts popup = AddPopup(i_Screen, "Offer", "CLAIM VAULT?", {880, 1000});
    // The glow is added before the phone and at the same position, so it lies behind it. At 520
    // against 260 it is twice as wide and shows all round.
    AddImage(popup.Card, "Glow", GlowSprite(), At::Top(290).Sized(520), Palette::k_Reward);
    AddIcon(popup.Card, "📱", At::Top(290).Sized(260));
    AddText(popup.Card, "A <b>phone</b> of your own. Hide it before the guards come round! Привет!",
            At::Top(540).Sized(740, 190));
    AddButton(popup.Card, "Yes", "Watch", At::Bottom(260), eButtonLook::Video);
    AddButton(popup.Card, "No", "No thanks", At::Bottom(105), eButtonLook::Decline);
}

void buildMixed(SceneObject& i_Screen) {
    Image& window = AddImage(i_Screen, "Window", Sprite::Circle(), At::Top(300, -260).Sized(400));
    // The radius is half of the window's 400, which turns the rounded rectangle into a circle. The
    // icon below is 420 wide and shifted, so the mask has something to cut off.
    window.Object().Add<RectMask>().m_CornerRadius = 200;
    AddIcon(window, "👮", At::Centre(0, -50).Sized(420));
    auto& line = AddGroup(i_Screen, "Line", At::Top(300, 260)).Object().Add<Polyline>();
    // The path doubles back sharply at (160, 140) and (-160, -120), then bends gently through the
    // last points, so the thick line shows both kinds of join.
    line.SetPoints({{-160, 140}, {160, 140}, {-160, -120}, {0, -150}, {100, -140}, {170, -100}});
    line.m_Width = 36;

    // The sign hangs beside the canvas, not in it, so its numbers are world units. Its plate, icon
    // and texts are children and share its turn of 25 degrees.
    SceneObject& sign = i_Screen.Parent()->AddChild("Sign", {0, 0.4f, 0}, {0, 25, 0});
    AddWorldPlate(sign, Vec3(0), {2, 0.7f}, Palette::k_Paper, 0.12f);
    AddWorldIcon(sign, "🚭", {-0.65f, 0, 0}, 0.5f);
    AddWorldText(sign, "BLOCK C", {0.28f, 0, 0}, 0.27f);
    AddWorldCaption(sign, "+25", {0, 0.6f, 0}, 0.35f, Palette::k_Reward);

    Image& card = AddCard(i_Screen, "Card", At::Bottom(480).Sized(600, 800));
    SceneObject& stage = AddGroup(card, "Figure", At::Bottom(80)).Object();
    stage.Add<ModelView>();
    // One unit of the model becomes 350 of the canvas: a figure two units tall takes 700 of the
    // card's 800.
    stage.SetLocalScale(Vec3(350));
    AddExtra(stage, Outfits::k_Guard, Vec3(0), 160);
    // Added after the figure, so that the picture shows whether a later widget covers a model.
    AddTitle(card, "IN FRONT", At::Bottom(200), 90);
}

} // namespace

TEST(WidgetShots, Sheets) {
    saveSheet("widgets", buildControls);
    saveSheet("widgets_hints", buildHints);
    saveSheet("widgets_popup", buildPopup);
    saveSheet("widgets_mixed", buildMixed);
}

} // namespace Cellblock
