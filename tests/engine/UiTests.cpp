/*
 * Drives a user interface with fed pointer and text input, and checks rectangles, press targets,
 * events and drawn pixels. The fixture builds one canvas on a small screen, with half a pixel to a
 * canvas unit, so expected pixel values are half the sizes set. Pointer input is fed first and
 * handled in the step that follows. Widgets added later lie over earlier ones, which many press
 * tests rely on.
 */
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "support/Harness.h"

namespace Engine {
namespace {

/// Writes down what the pointer does to it.
class Spy final : public Button {
public:
    std::string Heard;
    // The default does nothing, so OnPointerDown can call it unasked.
    Action AfterDown = [] {};

    Spy() {
        OnClick.Subscribe([this] { Heard += "click "; });
    }
    // The note is written before AfterDown runs, because that action may destroy this widget.
    void OnPointerDown(const PointerEventData&) override { Heard += "down ", AfterDown(); }
    void OnPointerUp(const PointerEventData&) override { Heard += "up "; }
    void OnBeginDrag(const PointerEventData&) override { Heard += "begin "; }
    void OnDrag(const PointerEventData&) override { Heard += "drag "; }
    void OnEndDrag(const PointerEventData&) override { Heard += "end "; }
};

/// A 540 x 960 screen under a canvas of 1080 x 1920 units.
class Ui : public testing::Test {
protected:
    // In screen pixels, whereas sizes passed to AddRect are in canvas units.
    static constexpr Vec2 k_Middle{270, 480};

    static SceneObject& addCanvas() {
        return Scene::Build("Canvas", [](SceneObject& i_Root) { i_Root.Add<Canvas>(), i_Root.Add<CanvasScaler>(); },
                            nullptr, {});
    }
    static Spy& addSpy(SceneObject& i_Parent) {
        // 200 units are 100 pixels, so the widget reaches 50 pixels from the middle each way.
        SceneObject& object = AddRect(i_Parent, "Spy", Vec2(200)).Object();
        object.Add<Image>();
        return object.Add<Spy>();
    }
    // One step for each event, so that no two phases of a press share a frame.
    void feed(ePointerPhase i_Phase, Vec2 i_Point = k_Middle) {
        Input::FeedPointer(0, i_Phase, i_Point);
        m_Harness.Step();
    }
    void tap(Vec2 i_Point = k_Middle) {
        feed(ePointerPhase::Down, i_Point);
        feed(ePointerPhase::Up, i_Point);
    }
    /// Which of these screen points are drawn red, as a text of ones and zeros.
    static std::string redAt(std::initializer_list<IVec2> i_OffsetsFromMiddle) {
        const Picture picture = Harness::Capture();
        std::string result;
        // The comparison is exact, so a pixel blended at an edge counts as not red.
        for (const IVec2& offset : i_OffsetsFromMiddle)
            result += picture.AtScreenPoint(k_Middle + Vec2(offset)) == Color32(255, 0, 0) ? '1' : '0';
        return result;
    }

    // The Harness must exist before addCanvas builds anything in the scene.
    Harness m_Harness;
    SceneObject& m_Canvas = addCanvas();
};

TEST_F(Ui, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    RectTransform& panel = AddRect(m_Canvas, "Panel");
    panel.SetPivot({0, 1});
    panel.Stretch({40, 100});
    RectTransform& corner = AddRect(panel.Object(), "Corner", {200, 100});
    corner.SetAnchor({1, 1});
    corner.SetAnchoredPosition({-100, -50});
    // Margins of 40 and 100 units become 20 and 50 pixels on each side.
    EXPECT_EQ(panel.ScreenRect(), (Rect{{20, 50}, {520, 910}}));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{420, 860}, {520, 910}}));

    // The screen changes while the panel is inactive, and its rectangles must still be right. At a
    // width of 1080 a unit is one pixel, so the margins are 40 and 100 pixels.
    panel.Object().SetActive(false);
    Display::SetWindowSize({1080, 2400});
    m_Harness.Step();
    EXPECT_EQ(corner.ScreenRect(), (Rect{{840, 2200}, {1040, 2300}}));
    // The corner's centre is at (940, 2250), and local points count from there.
    EXPECT_EQ(corner.ScreenToLocal({950, 2270}), Vec2(10, 20));

    // Matching the height fixes it at 1920 units, whatever the shape of the window.
    m_Canvas.Get<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(m_Canvas.Get<Canvas>()->Rectangle().Size().y, 1920, 0.01f);
}

TEST_F(Ui, ARectangleAndItsObjectMoveAsOne) {
    RectTransform& rect = AddRect(m_Canvas, "Coin");
    rect.SetAnchor({0, 0});
    rect.Object().SetPosition({100, 50, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(200, 100));

    // The world pose is kept, so the anchored position is worked out anew: the counter's lower
    // left corner is at (340, 760) units, which makes (200, 100) into (-140, -660).
    rect.Object().SetParent(&AddRect(m_Canvas, "Counter", {400, 400}).Object());
    EXPECT_EQ(rect.ScreenRect().Center(), Vec2(100, 50));
    const Vec2 anchored = rect.AnchoredPosition();
    // Now those numbers are kept and count from the canvas corner instead, so the coin moves; the
    // division by 2 turns units into pixels.
    rect.Object().SetParent(&m_Canvas, eKeep::LocalPose);
    EXPECT_EQ(rect.ScreenRect().Center(), anchored / 2.f);
}

TEST_F(Ui, NestedLayoutsFitTheirTextWithinOneFrameAndSkipWhatIsHidden) {
    auto& column = AddRect(m_Canvas, "Column", {600, 1000}).Object().Add<StackLayout>();
    column.m_Axis = eStackAxis::Column;
    column.m_Alignment = {0, 1};
    column.m_Spacing = 10;
    auto& bubble = AddRect(column.Object(), "Bubble").Object().Add<StackLayout>();
    bubble.m_FitWidth = bubble.m_FitHeight = true;
    bubble.m_Padding = Vec2(20);
    auto& label = AddRect(bubble.Object(), "Text").Object().Add<Label>();
    label.m_Fit = eTextFit::Both;
    label.m_MaxWidth = 300;
    label.SetText("three words wrap here, and then some more");
    AddRect(column.Object(), "Hidden").Object().SetActive(false);
    RectTransform& last = AddRect(column.Object(), "Last");
    // The bubble's size depends on the label and the column's on the bubble, so the single step
    // has to settle them from the inside out.
    m_Harness.Step();

    const Vec2 text = label.TextSize();
    EXPECT_LE(text.x, 300);
    EXPECT_GT(text.y, 3 * label.FontSize());
    // From the top at 500 subtract the bubble with its padding of 20 on both sides, one spacing,
    // and half of the last rectangle's 100. The hidden child adds neither height nor a second
    // spacing.
    EXPECT_NEAR(last.AnchoredPosition().y, 500 - (text.y + 40) - 10 - 50, 0.01f);
    EXPECT_NEAR(last.AnchoredPosition().x, -250, 0.01f);
}

TEST_F(Ui, ThePressedWidgetAloneHearsTheWholePress) {
    Spy& under = addSpy(m_Canvas);
    Spy& top = addSpy(m_Canvas);
    tap();
    EXPECT_EQ(std::exchange(top.Heard, ""), "down up click ");

    feed(ePointerPhase::Down);
    feed(ePointerPhase::Move, {20, 20});
    feed(ePointerPhase::Up, {20, 20});
    // The release far outside still goes to the widget that was pressed, but a drag that left it
    // gives no click.
    EXPECT_EQ(std::exchange(top.Heard, ""), "down begin drag up end ");

    feed(ePointerPhase::Down);
    // Losing focus ends the press with an up and no click.
    Input::FeedFocusLost();
    m_Harness.Step();
    EXPECT_EQ(std::exchange(top.Heard, ""), "down up ");

    // A disabled button hears the press without clicking and still shields the widget under it.
    top.SetInteractable(false);
    tap();
    EXPECT_EQ(top.Heard, "down up ");
    EXPECT_EQ(under.Heard, "");
}

// A finger that strays a little still taps; one that draws a stroke, though it begins and ends on the button, does not.
TEST_F(Ui, AStrokeThatBeginsOnAButtonDoesNotClickIt) {
    SceneObject& object = AddRect(m_Canvas, "Button", Vec2(200)).Object();
    object.Add<Image>();
    int clicks = 0;
    object.Add<Button>().OnClick.Subscribe([&clicks] { ++clicks; });
    // The finger returns to 2 pixels from its start before lifting, so only the furthest point can
    // tell a tap from a stroke: about 22 pixels in the first case and 60 in the second. Both stay
    // on the button.
    const auto press = [&](Vec2 i_Furthest) {
        feed(ePointerPhase::Down);
        feed(ePointerPhase::Move, k_Middle + i_Furthest);
        feed(ePointerPhase::Move, k_Middle + Vec2(2, 0));
        feed(ePointerPhase::Up, k_Middle + Vec2(2, 0));
    };
    press({20, 10});
    EXPECT_EQ(clicks, 1) << "a shaky tap";
    press({45, -40});
    EXPECT_EQ(clicks, 1) << "a stroke out and back";
    tap();
    EXPECT_EQ(clicks, 2) << "each press starts afresh";
}

TEST_F(Ui, AButtonTakesNoTapUntilItHasBeenUpLongEnoughToBeNoticed) {
    SceneObject& object = AddRect(m_Canvas, "Button", Vec2(200)).Object();
    object.Add<Image>();
    auto& button = object.Add<Button>();
    button.m_TimeToNotice = 0.3f;
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });
    // Turning the object off and on makes it appear anew with the time to notice already set.
    object.SetActive(false);
    object.SetActive(true);
    const auto tapAfter = [&](float i_Seconds) {
        m_Harness.Run(i_Seconds);
        Input::FeedPointer(0, ePointerPhase::Down, k_Middle);
        m_Harness.StepBy(0.02f);
        Input::FeedPointer(0, ePointerPhase::Up, k_Middle);
        m_Harness.StepBy(0.02f);
    };
    tapAfter(0.15f);
    EXPECT_EQ(clicks, 0) << "a tap at once after it appeared";
    // About 0.39 s after appearing the button would be past its 0.3 s, but the refused tap
    // restarted the wait and only about 0.24 s have passed since.
    tapAfter(0.2f);
    EXPECT_EQ(clicks, 0) << "a finger that keeps tapping is kept out";
    tapAfter(0.32f);
    EXPECT_EQ(clicks, 1) << "a tap after a pause";
    tapAfter(0.05f);
    EXPECT_EQ(clicks, 2) << "once noticed, it takes quick taps";
    object.SetActive(false);
    object.SetActive(true);
    tapAfter(0.1f);
    EXPECT_EQ(clicks, 2) << "each appearance starts the wait again";
}

TEST_F(Ui, AWidgetThatGoesAwayMidPressHearsNoMore) {
    Spy& under = addSpy(m_Canvas);
    Spy& top = addSpy(m_Canvas);
    feed(ePointerPhase::Down);
    top.Object().SetActive(false);
    m_Harness.Step();
    // Being active again before the release does not give the press back to the widget, and the
    // one beneath does not inherit it either.
    top.Object().SetActive(true);
    feed(ePointerPhase::Up);
    EXPECT_EQ(top.Heard + under.Heard, "down ");

    // PassPressOn is called from within the down handler, after the pressed widget is destroyed,
    // and hands the whole press to what lies beneath. From here on top must not be touched.
    top.AfterDown = [&] { top.Object().DestroyNow(), PassPressOn(); };
    tap();
    EXPECT_EQ(under.Heard, "down up click ");
}

TEST_F(Ui, PressesRespectGroupsMasksScaleAndSorting) {
    SceneObject& first = addSpy(m_Canvas).Object();
    SceneObject& holder = AddRect(m_Canvas, "Holder", Vec2(40)).Object();
    SceneObject& second = addSpy(holder).Object();
    // The decoration covers its parent but is no button, so a press on it goes up to the nearest
    // one.
    AddRect(second, "Decoration").Object().Add<Image>();
    EXPECT_EQ(PressTargetAt(k_Middle), &second);

    auto& group = holder.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(PressTargetAt(k_Middle), &first);
    group.SetBlocksRaycasts(true);
    holder.SetLocalScale(Vec3(0));
    EXPECT_EQ(PressTargetAt(k_Middle), &first);
    holder.SetLocalScale(Vec3(1));
    holder.Add<RectMask>();
    EXPECT_EQ(PressTargetAt(k_Middle), &second);
    // The mask is 40 units wide and so ends 10 pixels from the middle. A point 30 pixels away is
    // still on the second button but cut off, so the press falls through to the first.
    EXPECT_EQ(PressTargetAt(k_Middle + 30.f), &first);

    auto& inner = first.Add<Canvas>();
    // The order of a nested canvas has no effect until it overrides sorting.
    inner.SetSortingOrder(5);
    EXPECT_EQ(PressTargetAt(k_Middle), &second);
    inner.SetOverrideSorting(true);
    EXPECT_EQ(PressTargetAt(k_Middle), &first);

    SceneObject& cover = addCanvas();
    cover.Get<Canvas>()->SetSortingOrder(6);
    // An image without a button still stops the press, so there is no target at all.
    cover.Add<Image>();
    EXPECT_EQ(PressTargetAt(k_Middle), nullptr);
    cover.Get<Canvas>()->SetRenderMode(eRenderMode::Camera); // which lies under every overlay, whatever its order
    EXPECT_EQ(PressTargetAt(k_Middle), &first);
}

TEST_F(Ui, AWorldCanvasIsTouchedThroughTheCamera) {
    auto& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& panel = Scene::Build(
        "Panel",
        [](SceneObject& i_Root) {
            i_Root.Add<Canvas>().SetRenderMode(eRenderMode::World);
            i_Root.SetLocalScale(Vec3(0.005f));
        },
        nullptr, Pose{{1, 1, 6}, Euler(0, 30, 0)});
    SceneObject& button = addSpy(panel).Object();
    // 200 units at a scale of 0.005 make a button 1 high around y 1, reaching up to 1.5: 1.4 hits
    // and 1.6 misses. The turn about the vertical axis leaves heights unchanged.
    EXPECT_EQ(PressTargetAt(Vec2(camera.WorldToScreenPoint({1, 1.4f, 6}))), &button);
    EXPECT_EQ(PressTargetAt(Vec2(camera.WorldToScreenPoint({1, 1.6f, 6}))), nullptr);
}

TEST_F(Ui, AFieldEditsWholeCharactersUpToItsLimit) {
    SceneObject& object = AddRect(m_Canvas, "Field").Object();
    object.Add<Image>();
    auto& field = object.Add<TextField>();
    field.m_Label = AddRect(object, "Text").Object().Add<Label>();
    field.m_CharacterLimit = 5;
    std::vector<std::string> results;
    field.OnEndEdit.Subscribe([&](const std::string& i_Text) { results.push_back(i_Text); });

    tap();
    // The newline is dropped and the rest cut to five characters, "<b>éж", counting letters and
    // not bytes. Backspace then removes the whole two-byte ж.
    Input::FeedText({TextEvent::eKind::Insert, "<b>\néжtoo long"});
    Input::FeedText({TextEvent::eKind::Backspace, ""});
    m_Harness.Step();
    EXPECT_TRUE(Input::IsTextEntryOn());
    // Typed tags must show as text and not act as markup.
    EXPECT_FALSE(field.m_Label->m_Style.RichText);
    // Tapping outside the field ends the edit and reports the text once.
    tap({10, 10});
    EXPECT_EQ(results, std::vector<std::string>{"<b>é"});
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(Ui, FillsAndMasksCutWhatIsDrawn) {
    SceneObject& window = AddRect(m_Canvas, "Window", {80, 400}).Object();
    auto& image = AddRect(window, "Image", Vec2(200)).Object().Add<Image>();
    image.SetColor(Color::Hex(0xff0000));
    // Each digit of an expected text answers for one of these points, in this order.
    const std::initializer_list<IVec2> clockwiseFromTop = {{10, 30}, {30, -10}, {-10, -30}, {-30, 10}};
    const std::tuple<eFill, float, const char*> cases[] = {
        {eFill::FromLeft, 0.3f, "0001"},      {eFill::FromRight, 0.5f, "1100"}, {eFill::FromBottom, 0.5f, "0110"},
        {eFill::FromTop, 0.3f, "1000"},       {eFill::Clockwise, 0.2f, "1000"}, {eFill::Clockwise, 0.7f, "1110"},
        {eFill::Anticlockwise, 0.6f, "0011"}, {eFill::Clockwise, 7, "1111"}};
    // The image reaches 50 pixels each way, so 0.3 from the left fills x from -50 to -20 and
    // covers only the last point. Seen clockwise from the top the points lie at about 18, 108, 198
    // and 288 degrees; 0.7 is 252 degrees and takes in three. An amount of 7 acts as 1.
    for (const auto& [fill, amount, expected] : cases) {
        image.m_Fill = fill;
        image.SetFillAmount(amount);
        EXPECT_EQ(redAt(clockwiseFromTop), expected) << int(fill) << " " << amount;
    }
    window.Add<RectMask>();
    // The last case left the image full. The window is 80 units wide, 20 pixels to each side, so
    // the points at x 30 and -30 are cut.
    EXPECT_EQ(redAt(clockwiseFromTop), "1010");
}

} // namespace
} // namespace Engine
