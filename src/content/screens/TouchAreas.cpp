/*
 * Builds the areas that turn presses into input, and the graphics that go with them: a stick, an
 * aiming reticle, a stroke line and a card with a sample gesture. Each area starts as a full-size
 * touch image from the widget kit, gets its input component on the same object, and then has its
 * parts assigned to that component's fields. Sprites are drawn in code by the small functions at
 * the top.
 */
#include "content/screens/TouchAreas.h"

#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "engine/gestures/StrokeRecognizer.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/SpritePainter.h"
#include "ui/input/GestureDrawer.h"

namespace Cellblock {

namespace {

using namespace Palette;

Sprite stickRingSprite() {
    return Sprite::Define("StickRing", Vec2(240), [](SpritePainter& i_Paint) {
        i_Paint.Circle({0, 0}, 119, k_Ink.WithAlpha(0.45f));
        i_Paint.Ring({0, 0}, 114, 12, k_White);
    });
}

Sprite stickKnobSprite() {
    return Sprite::Define("StickKnob", Vec2(110), [](SpritePainter& i_Paint) {
        i_Paint.Circle({0, 0}, 54, k_Ink);
        i_Paint.Circle({0, 0}, 48, k_Chrome);
        i_Paint.Circle({0, 5}, 42, k_White);
    });
}

Sprite reticleSprite() {
    return Sprite::Define("Reticle", Vec2(220), [](SpritePainter& i_Paint) {
        i_Paint.Ring({0, 0}, 78, 14, k_White);
        i_Paint.Circle({0, 0}, 9, k_White);
        // Four ticks from 48 to 94 cross the ring, whose radius is 78, and leave a gap round the
        // dot in the middle.
        for (Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            i_Paint.Line({way * 48.f, way * 94.f}, 14, k_White);
        i_Paint.Outline(6, k_Ink);
    });
}

// Builds the line for a stroke, and is handed to the gesture input as a template. It fills its
// parent, so the line can reach anywhere in the area.
void buildStrokeLine(SceneObject& i_Root) {
    PlaceWidget(i_Root, At::Fill());
    auto& line = i_Root.Add<Polyline>();
    line.m_Width = 34;
    line.SetColor(k_Reward);
    i_Root.Add<GestureRendererController>().uILineRenderer = line;
}

} // namespace

ButtonJoystickInput& AddJoystick(SceneObject& i_Parent) {
    Image& area = AddTouchArea(i_Parent, "Joystick");
    auto& joystick = area.Object().Add<ButtonJoystickInput>();
    joystick.m_Root = area;
    joystick.m_Self = area.Rectangle();

    // The stick is a group of its own inside the area, so it can be moved or hidden while the area
    // goes on taking presses.
    SceneObject& stick = AddGroup(area, "Stick").Object();
    Image& ring = AddImage(stick, "Ring", stickRingSprite());
    Image& knob = AddImage(stick, "Knob", stickKnobSprite());
    // The order follows the struct's fields: the group, the two rectangles, then the same two
    // widgets as images.
    joystick.m_GraphicData = {stick, ring.Rectangle(), knob.Rectangle(), ring, knob};
    // A second ring and knob, anchored to the bottom left corner, so its position is counted from
    // that corner of the area.
    joystick.m_Joystick = AddImage(area, "Ring", stickRingSprite(), At::BottomLeft(0, 0));
    joystick.m_JoystickHandle = AddImage(*joystick.m_Joystick, "Knob", stickKnobSprite());
    return joystick;
}

// Differs from the kit's function of the same name, which takes a name and returns the image; this
// one calls it and adds the input.
ButtonJoystickSimple& AddTouchArea(SceneObject& i_Parent) {
    return AddTouchArea(i_Parent, "TouchArea").Object().Add<ButtonJoystickSimple>();
}

ButtonJoystickSwipe& AddSwipeArea(SceneObject& i_Parent) {
    return AddTouchArea(i_Parent, "SwipeArea").Object().Add<ButtonJoystickSwipe>();
}

ButtonJoystickBaseball& AddBaseballArea(SceneObject& i_Parent) {
    Image& area = AddTouchArea(i_Parent, "BaseballArea");
    RectTransform& reticle = AddGroup(area, "Reticle", At::Centre());
    auto& aim = reticle.Object().Add<BaseballAim>();
    aim.m_Parent = area.Rectangle();
    aim.m_Self = reticle;
    // The markers hang in a child that starts hidden. `BaseballAim` is on the reticle above it, so
    // hiding them does not disable the aim.
    aim.m_Root = AddGroup(reticle, "Markers").Object();
    aim.m_Root->SetActive(false);
    aim.m_Neutral = AddImage(*aim.m_Root, "Neutral", reticleSprite()).Object();
    // Good and bad are the neutral sprite enlarged from 220 to 260 and tinted, which works because
    // its lines are white.
    aim.m_Good = AddImage(*aim.m_Root, "Good", reticleSprite(), At::Centre().Sized(260), k_Go).Object();
    aim.m_Bad = AddImage(*aim.m_Root, "Bad", reticleSprite(), At::Centre().Sized(260), k_Danger).Object();

    auto& input = area.Object().Add<ButtonJoystickBaseball>();
    input.m_BaseballAim = aim;
    return input;
}

ButtonGestureInput& AddGestureArea(SceneObject& i_Parent) {
    Image& area = AddTouchArea(i_Parent, "GestureArea");
    auto& input = area.Object().Add<ButtonGestureInput>();
    input.m_RectTransform = area.Rectangle();
    input.m_Recognizer = area.Object().Add<StrokeRecognizer>();
    // A name and a builder rather than a finished object: no line is made here.
    input.gestureRendererController = {"Stroke", buildStrokeLine};
    return input;
}

SceneObject& AddGestureModel(SceneObject& i_Parent) {
    Image& card = AddCard(i_Parent, "GestureModel", At::Top(560).Sized(340, 350));
    AddPopIn(card.Object());
    AddCaption(card, "DRAW", At::Top(0).Sized(300, 80), 56, k_Reward);

    SceneObject& model = AddGroup(card, "Model", At::Centre()).Object();
    model.Add<ModelView>();
    auto& line = model.Add<LineRenderer>();
    // Points are in the model's own space, so the drawing moves and scales with the card, also
    // while it pops in.
    line.m_IsWorldSpace = false;
    line.m_Style = {.StartWidth = 26, .EndWidth = 26, .StartColor = k_Ink, .EndColor = k_Ink};
    auto& drawer = model.Add<GestureDrawer>();
    drawer.m_Size = 190;
    // The drawer needs the line, and the component after it needs the drawer, so they are added in
    // that order.
    drawer.m_LineRenderer = line;
    model.Add<DrawFightGestureDrawer>().m_GestureDrawer = drawer;
    return card.Object();
}

} // namespace Cellblock
