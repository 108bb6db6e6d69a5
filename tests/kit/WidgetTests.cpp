/*
 * Lays widgets out in a newly loaded scene and checks which of them takes a press, how much room
 * text gets, and that speech bubbles stay inside the window. Each test keeps references to what it
 * builds and steps the harness before measuring anything.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/kit/HintHand.h"
#include "content/kit/Signals.h"
#include "content/kit/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/text/TextLayout.h"
#include "support/Finger.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

void showScreen(const std::function<void(SceneObject&)>& i_Build) {
    // The builder is copied into the load, so it may run after this function has returned. What
    // the tests capture by reference in it must therefore live until the scene is built.
    Scene::Load([=](SceneObject& i_Root) {
        i_Root.AddChild("Camera").Add<Camera>();
        i_Build(AddScreenCanvas(i_Root, "Screen", eCanvasOrder::Screens));
    });
}

TEST(Widgets, HintsAndDecorationsNeverTakeAPressFromTheTouchAreaBehindThem) {
    Harness harness;
    Ref<Image> area;
    showScreen([&](SceneObject& i_Screen) {
        area = AddTouchArea(i_Screen, "Area");
        AddCard(i_Screen, "Card", At::Centre());
        AddChip(i_Screen, "Chip", "⏰", "10", At::Centre());
        AddBar(i_Screen, "Bar", At::Centre());
        AddDial(i_Screen, "Dial", At::Centre());
        AddHintLine(i_Screen, "Drag", At::Centre());
        AddHand(i_Screen, eHandGesture::Joystick, At::Centre());
    });
    harness.Step();
    // Everything after the area lies over the same centre point, so a widget that took presses
    // would be found here in its place.
    EXPECT_EQ(GraphicAt(ScreenAt(0.5f, 0.5f)), area);
}

TEST(Widgets, UnsizedTextTakesTheRoomThatItsPlaceAllows) {
    Harness harness;
    Ref<Label> title, inPoint, onCard, inRow;
    showScreen([&](SceneObject& i_Screen) {
        title = AddTitle(AddGroup(i_Screen, "Root"), "MISSION DONE!", At::Top(200));
        inPoint = AddTitle(AddGroup(i_Screen, "Point", At::Top(400)), "MISSION DONE!");
        onCard = AddText(AddCard(i_Screen, "Card", At::Centre().Sized(400, 300)), "A line too long for its card");
        inRow = AddText(AddRow(i_Screen, "Row", At::Bottom(200)), "25");
    });
    harness.Step();
    // A scale of 1 means that the title was not shrunk to fit, whether its parent is a whole group
    // or one placed at a point.
    EXPECT_EQ(title->Layout().Scale, 1);
    EXPECT_EQ(inPoint->Layout().Scale, 1);
    EXPECT_LT(onCard->TextSize().x, 400);
    EXPECT_LT(inRow->Rectangle().Size().x, 100);
}

TEST(Widgets, ASpeechBubbleNearAnEdgeSlidesOverItsTailIntoThePicture) {
    for (const IVec2& window : {IVec2(540, 960), IVec2(432, 1008), IVec2(768, 1024)}) {
        Harness harness({.WindowSize = window});
        std::vector<Ref<SceneObject>> bubbles;
        // Loaded directly rather than through showScreen, since the bubbles are placed in the
        // world and not on a screen canvas.
        Scene::Load([&](SceneObject& i_Root) {
            i_Root.AddChild("Camera").Add<Camera>();
            for (const float x : {-1.f, 1.f}) {
                // Multiplying by the aspect keeps the tip at the same share of the width in each
                // window: x is about 1.46 at 540 x 960 and 1.95 at 768 x 1024.
                const Vec3 tip(x * 2.6f * float(window.x) / float(window.y), 0, 6); // a quarter in from either edge
                bubbles.emplace_back(AddSpeechBubble(i_Root, tip, "Home sweet home.\nTime for a nap!").Root);
            }
        });
        harness.Step(3);
        for (const Ref<SceneObject>& bubble : bubbles) {
            const Rect seen = ScreenRectOf(*bubble);
            EXPECT_GE(seen.Min.x, 0) << window.x << " x " << window.y;
            EXPECT_LE(seen.Max.x, float(window.x)) << window.x << " x " << window.y;
        }
    }
}

} // namespace
} // namespace Cellblock
