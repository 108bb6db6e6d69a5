/*
 * Drives an animator through a simulated game and checks the events it raises, the states it
 * passes and the poses it leaves on two child objects. The fixture supplies an `Idle` state
 * without a clip and records in `m_Heard` each event that reaches `OnEvent`. The tests add states
 * to the base layer, then advance by seconds with `Run`, by frames with `Step` or by one frame of
 * a given length with `StepBy`.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A single key makes the pose constant, so expected positions depend on blending weights alone and
// not on the time within the clip.
ClipPtr standAt(const std::string& i_Target, float i_X) {
    return AnimationClip(1, eClipWrap::Loop).Position(i_Target, {{0, {i_X, 0, 0}}});
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        m_Animator.OnEvent.Subscribe([this](const std::string& i_Text) { m_Heard.push_back(i_Text); });
        base().State("Idle");
    }
    AnimatorLayer& base() { return m_Animator.Graph().Base(); }

    // Members are constructed in the order declared, so the game exists before the objects below
    // are created in its scene.
    Harness m_Game;
    SceneObject& m_Root = Scene::Create("Root");
    SceneObject& m_Lid = m_Root.AddChild("Lid", {1, 0, 0});
    SceneObject& m_Knob = m_Root.AddChild("Knob");
    Animator& m_Animator = m_Root.Add<Animator>();
    std::vector<std::string> m_Heard;
};

// `Swing` declares its events out of order, and they must still be heard by time. The frames run
// from shorter than the 0.01 seconds between A and B to longer than the whole `Tick` clip. From
// the second round on, `Swing` starts out of `Tick`, which is why it is entered from any state.
TEST_F(AnimatorTest, EventsFireOnceAndInOrderAtAnyFrameTime) {
    base().State("Tick", AnimationClip(0.03f).Event(0.01f, "Tick"));
    base().State("Swing", AnimationClip(0.5f).Event(0.5f, "End").Event(0, "Start").Event(0.21f, "A").Event(0.22f, "B"));
    base().FromAny("Swing").On("Swing");
    base().Transition("Swing", "Tick").AtEnd();
    for (const float frame : {1 / 144.f, 1 / 60.f, 1 / 30.f, 0.07f, 0.1f}) {
        m_Heard.clear();
        m_Game.Options().FrameTime = frame;
        m_Animator.SetTrigger("Swing");
        m_Game.Run(2);
        EXPECT_THAT(m_Heard, ElementsAre("Start", "A", "B", "End", "Tick")) << frame;
    }
}

TEST_F(AnimatorTest, ALoopShorterThanAFrameFiresEveryPassAndStopsAtTheEndOfOne) {
    base().State("Spin", AnimationClip(0.03f, eClipWrap::Loop).Event(0.005f, "Click"));
    base().Transition("Spin", "Idle").When("Stop").AtEnd();
    m_Animator.Play("Spin");
    m_Game.StepBy(0.1f);
    // Clicks fall at 0.005, 0.035, 0.065 and 0.095 seconds, which leaves the clip 0.01 into its
    // fourth pass.
    EXPECT_EQ(m_Heard.size(), 4u);

    m_Animator.SetBool("Stop", true);
    m_Game.StepBy(0.1f);
    // That pass ends at 0.12 seconds, before the next click at 0.125, so leaving there adds none
    // although the frame runs on to 0.2.
    EXPECT_EQ(m_Heard.size(), 4u);
    EXPECT_EQ(m_Animator.StateName(), "Idle");
}

// `Attack` is interrupted at 0.25 seconds, and the half-second fade carries it past its event at
// 0.3, which must stay unheard.
TEST_F(AnimatorTest, AnInterruptedClipFallsSilentWhileItFadesOut) {
    base().OneShot("Attack", AnimationClip(1).Event(0.3f, "Strike"));
    base().OneShot("GetHit", AnimationClip(1), 0.5f);
    m_Animator.SetTrigger("Attack");
    m_Game.Run(0.25f);
    m_Animator.SetTrigger("GetHit");
    m_Game.Run(2);
    EXPECT_THAT(m_Heard, IsEmpty());
}

// `Burst` goes to its handler and not to `OnEvent`. The handler destroys the animator in the
// middle of its own update, so afterwards only `root` and `m_Heard` may be touched, not the
// fixture's references.
TEST_F(AnimatorTest, ABoundHandlerTakesItsEventAndMayDestroyTheAnimator) {
    base().State("Idle", AnimationClip(1).Event(0.1f, "Before").Event(0.5f, "Burst"));
    const Ref<SceneObject> root = m_Root;
    m_Animator.BindEvent("Burst", [root] { root->DestroyNow(); });
    m_Game.Run(1);
    EXPECT_FALSE(root);
    EXPECT_THAT(m_Heard, ElementsAre("Before"));
}

TEST_F(AnimatorTest, TriggersLatchUntilUsedOrReset) {
    base().State("Open", AnimationClip(0.2f));
    base().Transition("Idle", "Open").On("Open").WhenEquals("Key", 3);
    base().Transition("Open", "Idle").AtEnd();
    m_Animator.SetTrigger("Unheard of");
    m_Animator.SetTrigger("Open");
    // The trigger alone is not enough while `Key` is not 3, but it stays set: once `Key` matches,
    // the next frame opens without a second trigger.
    m_Game.Step(5);
    EXPECT_EQ(m_Animator.StateName(), "Idle");
    m_Animator.SetInteger("Key", 3);
    m_Game.Step();
    EXPECT_EQ(m_Animator.StateName(), "Open");
    m_Game.Run(0.25f);
    // Back in `Idle` with `Key` still 3, the state would open again had the trigger not been used
    // up.
    EXPECT_EQ(m_Animator.StateName(), "Idle");

    m_Animator.SetTrigger("Open");
    m_Animator.ResetTrigger("Open");
    m_Game.Step();
    EXPECT_EQ(m_Animator.StateName(), "Idle");
    EXPECT_TRUE(m_Animator.HasParameter("Key"));
    EXPECT_FALSE(m_Animator.HasParameter("Unheard of"));
}

TEST_F(AnimatorTest, CrossFadesNeverJumpEvenWhenInterruptedAndEndAtRest) {
    base().Hold("Out", standAt("Lid", 3), "Idle", 0.4f);
    m_Game.Step();
    float last = 1;
    // A fade of 0.4 seconds lasts 24 frames, so the rounds of 12 and 6 turn it around midway and
    // those of 30 let it finish. The lid travels 2 units in a fade, about 0.08 a frame if even;
    // the limit of 0.2 leaves room for easing but catches a jump.
    for (const auto& [isOut, frames] : {std::pair(true, 12), {false, 6}, {true, 30}, {false, 30}}) {
        m_Animator.SetBool("Out", isOut);
        for (int i = 0; i < frames; ++i) {
            m_Game.Step();
            EXPECT_NEAR(m_Lid.LocalPosition().x, last, 0.2f);
            last = m_Lid.LocalPosition().x;
        }
        if (frames == 30) {
            EXPECT_FLOAT_EQ(last, isOut ? 3.f : 1.f);
        }
    }
}

TEST_F(AnimatorTest, ALayerMovesOnlyWhatItsMaskAndItsClipsName) {
    base().State("Idle", standAt("Lid", 2));
    AnimatorLayer& layer = m_Animator.Graph().AddLayer(0, {"Lid"});
    layer.State("Empty");
    layer.Hold("Lift", AnimationClip(1).Position("Lid", {{0, {6, 0, 0}}}).Position("Knob", {{0, {6, 0, 0}}}), "Empty",
               0);
    m_Animator.SetLayerWeight(1, 0.25f);
    // There is no layer 7, and setting its weight must do no harm.
    m_Animator.SetLayerWeight(7, 1);
    m_Game.Step();
    // The layer has weight but its `Empty` state has no clip, so the base pose of 2 stands.
    EXPECT_FLOAT_EQ(m_Lid.LocalPosition().x, 2);

    m_Animator.SetBool("Lift", true);
    m_Game.Step();
    // A quarter of the way from the base's 2 to the layer's 6 is 3. The clip moves the knob too,
    // but the mask leaves it out.
    EXPECT_FLOAT_EQ(m_Lid.LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(m_Knob.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, BlendsRatesAndSpeedCombine) {
    base().Blend("Idle", "Mix", {{0, standAt("Lid", 0)}, {2, standAt("Lid", 10)}}).RateFrom("Rate");
    m_Animator.Graph().SetDefault("Rate", 3);
    m_Animator.SetFloat("Mix", 0.5f);
    m_Animator.SetSpeed(0.5f);
    m_Game.StepBy(0.1f);
    // A mix of 0.5 lies a quarter of the way from 0 to 2, and so gives a quarter of 10. The clip
    // lasts one second, so 0.1 seconds at rate 3 and speed 0.5 make a progress of 0.15.
    EXPECT_FLOAT_EQ(m_Lid.LocalPosition().x, 2.5f);
    EXPECT_NEAR(m_Animator.StateProgress(), 0.15f, 1e-5f);
}

TEST_F(AnimatorTest, DeactivationResetsButDisablingOnlyPauses) {
    base().Hold("Out", standAt("Lid", 3), "Idle");
    m_Animator.SetBool("Out", true);
    m_Game.Step();
    m_Animator.SetEnabled(false);
    m_Game.Step(30);
    m_Animator.SetEnabled(true);
    m_Game.Step();
    EXPECT_EQ(m_Animator.StateName(), "Out");
    // Only the frames before and after the pause count, not the 30 within it.
    EXPECT_NEAR(m_Animator.StateProgress(), 2 / 60.f, 1e-4f);

    m_Root.SetActive(false);
    m_Root.SetActive(true);
    m_Game.Step();
    EXPECT_FALSE(m_Animator.GetBool("Out"));
    EXPECT_FLOAT_EQ(m_Lid.LocalPosition().x, 1);
    // The animator is back in `Idle`, which has no clip here and reads as finished.
    EXPECT_NEAR(m_Animator.StateProgress(), 1, 1e-4f);
}

// The root is turned a quarter about the vertical, so a leap of 2 along its own z ends at 2 on the
// world's x. The round without root motion goes first and must leave it at the origin.
TEST_F(AnimatorTest, RootMotionMovesTheObjectAlongItsOwnAxesOnlyWhenApplied) {
    base().OneShot("Leap", AnimationClip(0.55f).RootMotion({{0, {}}, {0.55f, {0, 0, 2}}}));
    m_Root.SetLocalEuler({0, 90, 0});
    for (const bool applies : {false, true}) {
        m_Animator.SetApplyRootMotion(applies);
        m_Animator.SetTrigger("Leap");
        m_Game.Run(1);
        EXPECT_LT(Distance(m_Root.Position(), Vec3(applies ? 2 : 0, 0, 0)), 1e-3f);
    }
}

TEST_F(AnimatorTest, ANewModelIsPosedWhileTheOldOneAwaitsDestruction) {
    const auto addModel = [&]() -> Avatar& {
        Avatar& avatar = m_Root.AddChild("Model").Add<Avatar>();
        avatar.SetBone(eBone::Hips, avatar.Object().AddChild("Hips"));
        m_Animator.SetAvatar(avatar);
        return avatar;
    };
    base().Hold("Out", standAt("Hips", 3), "Idle");
    Avatar& old = addModel();
    m_Animator.SetBool("Out", true);
    m_Game.Step();
    // `Destroy` leaves the old model in place for now, so two children named `Model`, each with
    // `Hips`, exist when the new avatar is set. The pose must reach the new one, with the animator
    // still in `Out`.
    old.Object().Destroy();
    addModel();
    m_Game.Step();
    EXPECT_FLOAT_EQ(m_Animator.Bone(eBone::Hips)->LocalPosition().x, 3);
}

} // namespace
} // namespace Engine
