/*
 * Feeds raw touches to the input areas, which are joysticks, a swipe area, a baseball aim and a
 * gesture pad, and checks the events they raise. The fixture records joystick presses and drags
 * from the moment it is constructed, while the other tests subscribe to the events they need.
 * Touches are given in screen pixels with y pointing up, on a window 540 wide and 960 high.
 * Settings that differ from the defaults are written to the configuration before the touches that
 * depend on them.
 */
#include "content/screens/TouchAreas.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/config/eTags.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"
#include "minigames/yard/drawfight/DrawGestureControllerBase.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "ui/WidgetStage.h"

namespace Cellblock {

namespace {

using enum ePointerPhase;

class TouchAreas : public WidgetStage {
protected:
    TouchAreas() {
        ButtonJoystickBase::TapDownListeners.Subscribe([this] { m_Taps += "down "; });
        ButtonJoystickBase::TapUpListeners.Subscribe([this] { m_Taps += "up "; });
        ButtonJoystickBase::DragListeners.Subscribe(
            [this](Vec2 i_Drag, float i_Power, Vec2) { m_Drags.emplace_back(i_Drag, i_Power); });
    }

    // Compares direction and power together as one 3D distance. The ASSERT comes first because
    // back() on an empty vector is undefined.
    void expectLastDrag(Vec2 i_Drag, float i_Power) {
        ASSERT_FALSE(m_Drags.empty());
        EXPECT_LT(Distance(m_Drags.back(), Vec3(i_Drag, i_Power)), 0.01f)
            << m_Drags.back().x << " " << m_Drags.back().y << " " << m_Drags.back().z;
    }

    std::string m_Taps;
    std::vector<Vec3> m_Drags; ///< the power is z
};

TEST_F(TouchAreas, SlowMovementAddsUpToDragsMeasuredInScreenWidths) {
    config().Input.Joystick.Sensitivity = 10;
    show(AddTouchArea);
    touch(Down, {100, 100});
    for (int frame = 1; frame <= 9; ++frame) touch(Move, {100, 100 + 3 * frame});
    touch(Up, {100, 127});
    EXPECT_EQ(m_Taps, "down up ");
    // With a sensitivity of 10, steps of 3 pixels are saved up until they pass it: 9 is too
    // little, 12 is reported and counting restarts. Nine steps make 27 pixels, hence two drags of
    // 12 and a remainder of 3 that is not sent.
    EXPECT_EQ(m_Drags, std::vector(2, Vec3(0, 12.f / 540, 1)));
}

TEST_F(TouchAreas, APressSwipesOnceAlongTheAxesAllowed) {
    struct Case {
        bool CanX, CanY;
        Vec2 Step;
        std::vector<Vec2> Swipes;
    };
    ButtonJoystickSwipe& area = show(AddSwipeArea);
    std::vector<Vec2> swipes;
    ButtonJoystickSwipe::OnSwipe.Subscribe([&](Vec2 i_Swipe) { swipes.push_back(i_Swipe); });
    // The first case moves 40 pixels twice and still swipes once. A step of 1 is too small, and a
    // vertical move does nothing when x alone is allowed. An even diagonal gives nothing with y
    // alone, but one swipe for each axis when both are allowed.
    for (const Case& test : std::vector<Case>{{true, false, {-40, 0}, {{-1, 0}}},
                                              {true, false, {1, 0}, {}},
                                              {true, false, {0, 40}, {}},
                                              {false, true, {40, 40}, {}},
                                              {true, true, {40, -40}, {{1, 0}, {0, -1}}}}) {
        area.m_CanSwipeX = test.CanX;
        area.m_CanSwipeY = test.CanY;
        const Vec2 start(270, 480);
        touch(Down, start);
        touch(Move, start + test.Step);
        touch(Move, start + 2.f * test.Step);
        touch(Up, start + 2.f * test.Step);
        // The exchange empties the list as it is compared, so the next case starts without old
        // swipes.
        EXPECT_EQ(std::exchange(swipes, {}), test.Swipes);
    }
}

TEST_F(TouchAreas, ACreepingFingerIsNoSwipeWhileTimeStandsStill) {
    show(AddSwipeArea);
    int swipes = 0;
    ButtonJoystickSwipe::OnSwipe.Subscribe([&] { ++swipes; });
    // At scale 0 no game time passes between touches, so a speed found by dividing by that time
    // would be unbounded even for the single pixel moved here.
    Time::SetScale(0);
    touch(Down, {270, 480});
    touch(Move, {271, 480});
    EXPECT_EQ(swipes, 0);
}

TEST_F(TouchAreas, AStaticStickHoldsItsCentreAndALooseOneFollowsTheFinger) {
    show(AddJoystick);
    for (const bool isStatic : {true, false}) {
        config().Input.Joystick.IsStatic = isStatic;
        touch(Down, {100, 300}); // a pixel is two canvas units, so the radius is 60 pixels
        touch(Move, {100, 330});
        // Moving 30 of the 60 pixels of the radius gives half power. Beyond the radius, power
        // stays at 1.
        expectLastDrag({0, 1}, 0.5f);
        touch(Move, {400, 300});
        touch(Move, {500, 300});
        expectLastDrag({1, 0}, 1);
        touch(Move, {300, 300});
        // The finger comes back to 300 from 500. The fixed centre is still at 100, so the stick
        // points right. The loose centre has been pulled along past 300, so the same finger
        // position now points left.
        expectLastDrag({isStatic ? 1 : -1, 0}, 1);
        touch(Up, {300, 300});
    }
}

TEST_F(TouchAreas, AHeldStickKeepsItsWayInTheWorldAsTheCameraTurns) {
    show(AddJoystick);
    SceneObject& rig = Scene::Create("Rig");
    rig.SetActive(false);
    rig.Add<CameraRoot>().m_Rotator = rig.AddChild("Rotator", {}, {40, 0, 0});
    touch(Down, {270, 300});
    touch(Move, {270, 360});
    // The finger stays pushed up while the camera turns 90 degrees to the right. What was straight
    // ahead in the world is then on the camera's left, so the reported direction must become (-1,
    // 0) without a touch event.
    CameraRoot::OnStartAnimation.Raise("Right", rig.Require<CameraRoot>(), {40, 90, 0}, {}, 0.5f, 0.1f, eEase::Linear);
    m_Game.Run(1);
    expectLastDrag({-1, 0}, 1);
}

TEST_F(TouchAreas, TheNewStickReportsTheInputManagersDirectionAtFullPower) {
    config().Input.JoystickType = InputVariablesEditor::eJoystickType::New;
    config().Input.NewJoystick = {.Radius = 100, .Threshold = 0.2f};
    show(AddJoystick);
    touch(Down, {200, 300});
    // Discards anything the press itself reported, so that the check for silence covers the small
    // move alone.
    m_Drags.clear();
    touch(Move, {205, 300});
    m_Game.Step(3);
    EXPECT_TRUE(m_Drags.empty());
    // Against the radius of 100, the earlier 5 pixels are 0.05 and stay below the threshold of
    // 0.2, while these 50 are 0.5. The direction keeps that length and the power is 1 all the
    // same.
    touch(Move, {250, 300});
    m_Game.Step(3);
    expectLastDrag({0.5f, 0}, 1);
}

TEST_F(TouchAreas, TheReticlePicksTheNearestRealTargetAboveTheFinger) {
    BaseballAim& aim = *show(AddBaseballArea).m_BaseballAim;
    const auto addTarget = [](float i_Distance, bool i_IsLinked) -> BaseballTargetLinker& {
        SceneObject& object = Scene::Create("Target");
        object.SetPosition({0, 0, i_Distance});
        object.SetTag(eTags::BaseballTarget);
        object.Add<BoxCollider>(Vec3(1), Vec3(0));
        object.Add<BaseballTargetBase>().m_TargetType = BaseballTargetBase::eTargetType::Bad;
        auto& linker = object.Add<BaseballTargetLinker>();
        // A linker without its target is the decoy: it has the collider and the tag but must be
        // passed over.
        if (i_IsLinked) linker.BaseballTarget = object.Get<BaseballTargetBase>();
        return linker;
    };
    addTarget(20, true);
    BaseballTargetLinker& nearest = addTarget(10, true);
    addTarget(5, false);
    std::vector<BaseballTargetLinker*> released;
    ButtonJoystickBaseball::TapUpBaseballListeners.Subscribe(
        [&](BaseballTargetLinker* i_Linker, Vec3) { released.push_back(i_Linker); });

    aim.StartAim();
    // The reticle sits 0.35 of the screen width above the finger, which is 189 pixels. A finger at
    // 291 thus aims at 480, the middle of the screen, where the targets are. The unlinked box at 5
    // is ignored, and the hit lies on the front face of the unit box at 10, so at 9.5.
    m_Game.Tap(Vec2(270, 480 - 0.35f * 540));
    EXPECT_TRUE(aim.m_Bad->IsActiveSelf());
    EXPECT_NEAR(aim.LastHitPoint.z, 9.5f, 0.01f);
    // A finger at the middle lifts the reticle to 669, above the targets, so the release reports a
    // null linker.
    m_Game.Tap(Vec2(270, 480));
    EXPECT_TRUE(aim.m_Neutral->IsActiveSelf());
    EXPECT_EQ(released, (std::vector<BaseballTargetLinker*>{&nearest, nullptr}));
}

// Gives the gesture pad a controller that accepts a horizontal line and nothing else.
class AsksForALine final : public DrawGestureControllerBase {
    std::vector<eGestureType> GetGestures() const override { return {eGestureType::LineH}; }
};

TEST_F(TouchAreas, AStrokeIsDrawnJudgedOnceAndClearedAway) {
    ButtonGestureInput& area = show(AddGestureArea);
    std::vector<eGestureType> heard;
    ButtonGestureInput::GestureListeners.Subscribe([&](eGestureType i_Type) {
        heard.push_back(i_Type);
        // Answers a recognised stroke from inside the listener, as a fight would, and leaves
        // unrecognised ones without a verdict.
        if (i_Type != eGestureType::None) DrawGestureControllerBase::OnGestureResult.Raise(true);
    });
    const auto draw = [&](Vec2 i_To) { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Drag({100, 400}, i_To))); };

    // No controller exists yet, so even a perfect horizontal line is judged as None.
    draw({400, 400});
    Scene::Create("Fight").Add<AsksForALine>();
    draw({100, 700});
    m_Game.Tap(Vec2(100, 400));
    draw({400, 410});
    // A second release without a stroke must not be judged again, so the list still ends with a
    // single LineH.
    area.OnPointerUp({});
    // Short enough that the accepted line is still on show in its verdict colour, long enough for
    // the three rejected strokes to be gone.
    m_Game.Run(0.15f);
    using enum eGestureType;
    EXPECT_EQ(heard, (std::vector{None, None, None, LineH}));

    const std::vector<Polyline*> lines = area.Object().GetAllInChildren<Polyline>();
    ASSERT_EQ(lines.size(), 1u) << "strokes with no verdict are gone";
    EXPECT_EQ(lines[0]->Color(), config().Input.GestureRender.CorrectAnimation.Color);
    // The stored points are local to the line, so the last one is converted back to the screen and
    // must lie within 4 pixels of where the finger lifted.
    EXPECT_LT(Distance(lines[0]->Rectangle().LocalToScreen(lines[0]->Points().back()), Vec2(400, 410)), 4);
    m_Game.Run(1);
    EXPECT_FALSE(area.Object().GetInChildren<Polyline>());
}

TEST_F(TouchAreas, TheModelShowsEachGestureThatTheFightAsksFor) {
    // Held by reference, so each check below reads the points as the latest event left them.
    const std::vector<Vec3>& points = show(AddGestureModel).GetInChildren<LineRenderer>()->m_Points;
    EXPECT_TRUE(points.empty());
    DrawGestureControllerFight::OnInitNewGesture.Raise(eGestureType::Square);
    // A closed square needs its four corners and the first one again. Stopping here on fewer
    // points also keeps front() and back() off an empty vector.
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(points.front(), points.back());
    DrawGestureControllerFight::OnInitNewGesture.Raise(eGestureType::None);
    EXPECT_TRUE(points.empty());
}

} // namespace

} // namespace Cellblock
