#include "content/boot/ScreenCanvas.h"
#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/text/TextLayout.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

void showScreen(const std::function<void(SceneObject&)>& i_Build) {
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
    EXPECT_EQ(title->Layout().Scale, 1);
    EXPECT_EQ(inPoint->Layout().Scale, 1);
    EXPECT_LT(onCard->TextSize().x, 400);
    EXPECT_LT(inRow->Rectangle().Size().x, 100);
}

} // namespace
} // namespace Cellblock
