/*
 * Runs tweens, delayed calls and sequences on a stepped game and checks values and the order of
 * callbacks. The fixture's note makes callbacks that append to m_Notes, linear makes a tween of
 * m_Value with m_Object as its target, and run advances in frames of fixed length. Tweens change
 * nothing when created; they advance in the game's steps, so expected values follow from the time
 * run so far.
 */
#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    Action note(std::string i_Text) {
        return [this, i_Text] { m_Notes.push_back(i_Text); };
    }
    // The linear ease replaces the default, so expected values are plain proportions of the time.
    Tween linear(float i_To, float i_Seconds) {
        return Tweens::Field(m_Object, m_Value, i_To, i_Seconds).Ease(eEase::Linear);
    }
    /// Frames of 0.05 s.
    void run(float i_Seconds) {
        // Rounding matters because the division of floats can land just under a whole number of
        // frames.
        for (int i = 0; i < RoundToInt(i_Seconds / 0.05f); ++i) m_Game.StepBy(0.05f);
    }

    // m_Notes and m_Value are declared before m_Game and so outlive it, as tweens and callbacks
    // hold references to them. m_Object comes last because creating it needs the running Harness.
    std::vector<std::string> m_Notes;
    float m_Value = 0;
    Harness m_Game;
    SceneObject& m_Object = Scene::Create("Object");
};

TEST(EaseTest, ShapesAreContinuousAndMatchKnownValues) {
    // The loop covers the enumerators up to InOutBounce; one added after it would go untested.
    // Neighbouring samples a thousandth apart may differ by at most 0.05, which catches jumps
    // between the pieces of a curve.
    for (int ease = 0; ease <= int(eEase::InOutBounce); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ApplyEase(eEase(ease), float(i) / 1000), ApplyEase(eEase(ease), float(i + 1) / 1000), 0.05f)
                << ease << " at " << i;

    const std::tuple<eEase, float, float> k_Cases[] = {
        {eEase::OutQuad, 0.5f, 0.75f},      {eEase::InCubic, 0.5f, 0.125f},  {eEase::OutSine, 0.5f, 0.7071f},
        {eEase::InOutSine, 0.25f, 0.1464f}, {eEase::OutCirc, 0.5f, 0.8660f}, {eEase::OutBack, 0.5f, 1.0877f},
        {eEase::OutBounce, 0.5f, 0.7656f}};
    for (const auto& [ease, progress, expected] : k_Cases)
        EXPECT_NEAR(ApplyEase(ease, progress), expected, 1e-3f) << int(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    Tweens::Move(m_Object, {10, 0, 0}, 1)
        .Delay(0.5f)
        .OnStart(note("start"))
        .OnComplete(note("done"))
        .OnKill(note("kill"));
    run(0.25f);
    m_Object.SetPosition({2, 0, 0});
    run(0.75f);
    // One second has passed, half of it delay, so progress is 0.5 and the default OutQuad gives
    // 0.75. From the 2 set during the delay, 2 + 8 * 0.75 is 8; a start read at creation would
    // give 7.5.
    EXPECT_NEAR(m_Object.Position().x, 8, 1e-4f);
    run(0.5f);
    EXPECT_EQ(m_Object.Position().x, 10);
    EXPECT_THAT(m_Notes, ElementsAre("start", "done", "kill"));
}

TEST_F(TweenTest, NothingFinishesInsideTheCallThatMadeIt) {
    // Even with scaled time stopped, tweens of no length must finish on the next step.
    Time::SetScale(0);
    linear(1, 0).OnComplete(note("tween"));
    Tweens::Sequence(m_Object).OnComplete(note("sequence"));
    Tweens::After(0, [this] {
        m_Notes.push_back("call");
        // A call made during an update waits for the following step, even with a delay of 0;
        // otherwise a callback that renews itself would never let the frame end.
        Tweens::After(0, note("nested"));
    });
    // Killed before its first step, it must never write its end value, so the scale stays 1.
    Tweens::Scale(m_Object, 5.f, 0).Kill();
    EXPECT_EQ(m_Value, 0);
    EXPECT_TRUE(m_Notes.empty());

    m_Game.Step();
    EXPECT_THAT(m_Notes, ElementsAre("tween", "sequence", "call"));
    EXPECT_EQ(m_Value, 1);
    EXPECT_EQ(m_Object.LocalScale().x, 1);
    m_Game.Step();
    EXPECT_EQ(m_Notes.back(), "nested");
}

TEST_F(TweenTest, TweensFollowTheTimeScaleAndDelayedCallsDoNot) {
    Time::SetScale(0.5f);
    linear(1, 0.4f).OnComplete(note("scaled tween"));
    Tweens::Scale(m_Object, 2.f, 0.5f).RealTime().OnComplete(note("real tween"));
    Tweens::After(0.6f, note("real call"));
    Tweens::After(0.35f, note("scaled call")).RealTime(false);
    run(1);
    // At half speed 0.4 s of scaled time takes 0.8 s and 0.35 s takes 0.7 s. The real-time ones
    // end at 0.5 and 0.6 s, which gives this order.
    EXPECT_THAT(m_Notes, ElementsAre("real tween", "real call", "scaled call", "scaled tween"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerButRunsOnAnInactiveOne) {
    SceneObject& doomed = Scene::Create("Doomed");
    const Tween ofTarget = Tweens::Move(doomed, {1, 0, 0}, 0.2f).OnComplete(note("target")).OnKill(note("kill"));
    Tweens::Scale(m_Object, 2.f, 0.2f).OnComplete(doomed, note("owner"));
    Tweens::After(doomed, 0.2f, note("call"));
    // The object is destroyed in the midst of a tween update, while other tweens still refer to
    // it. The Ref turns false afterwards, so later updates do not destroy it twice.
    Tweens::Move(m_Object, {3, 0, 0}, 0.2f).OnUpdate(m_Object, [victim = Ref(doomed)] {
        if (victim) victim->DestroyNow();
    });
    m_Object.SetActive(false);
    run(0.3f);
    // Completing a tween whose target is gone does nothing; not even its OnKill was called.
    ofTarget.Complete();
    EXPECT_TRUE(m_Notes.empty());
    EXPECT_EQ(m_Object.Position().x, 3);
}

TEST_F(TweenTest, KillsByTargetAndByIdOfTheSameType) {
    const Tween number = Tweens::After(1, note("number")).Id(7);
    const Tween text = Tweens::After(1, note("text")).Id("7");
    const Tween object = Tweens::After(m_Object, 1, note("object")).Id(m_Object);
    linear(4, 1).Delay(5).OnComplete(note("target"));

    // An empty id matches nothing, not even the tween that was given no id.
    Tweens::KillId({});
    Tweens::KillId(7);
    // Killing with completion jumps to 4 although the tween is still in its delay. The delayed
    // call survives: m_Object is its owner and id, not its target.
    Tweens::KillTarget(m_Object, true);
    EXPECT_FALSE(number.IsAlive());
    EXPECT_TRUE(text.IsAlive() && object.IsAlive());
    EXPECT_EQ(m_Value, 4);
    Tweens::KillId(m_Object, true);
    EXPECT_THAT(m_Notes, ElementsAre("target", "object"));
}

TEST_F(TweenTest, ACompletionCanKillEverythingAndStartAfresh) {
    Tweens::After(0.1f, [this] {
        const TweenId spared[] = {-90};
        // The call due in the same frame is cancelled too, so the update must notice that entries
        // were killed while it walks the list.
        Tweens::KillAllExcept(spared);
        for (int i = 0; i < 100; ++i) Tweens::After(0, {}); // the list grows under the update
        Tweens::After(0, note("fresh"));
    });
    Tweens::After(0.1f, note("due in the same frame"));
    Tweens::After(0.3f, note("reserved")).Id(-90);
    run(0.5f);
    EXPECT_THAT(m_Notes, ElementsAre("fresh", "reserved"));
}

TEST_F(TweenTest, LoopsPausesAndSeeks) {
    const Tween tween = linear(10, 1).Loops(Tween::k_Endless, eLoopType::Yoyo).OnStep(note("step"));
    run(1.25f);
    // The second leg runs back: 10 - 0.25 * 10 is 7.5.
    EXPECT_NEAR(m_Value, 7.5f, 1e-4f);
    tween.Pause();
    run(1);
    EXPECT_NEAR(m_Value, 7.5f, 1e-4f);
    // 4.5 is halfway through the fifth leg, which runs forward, so the value is 5 and 0.1 s later
    // 6. The legs skipped by seeking give no step notes.
    tween.Seek(4.5f);
    tween.Resume();
    run(0.1f);
    EXPECT_NEAR(m_Value, 6, 1e-4f);
    EXPECT_EQ(m_Notes.size(), 1u);
    tween.Complete();
    EXPECT_FALSE(tween.IsAlive());

    m_Notes.clear();
    // Four legs of 0.02 s fit in the one frame of 0.1 s, and each is reported. An even number of
    // yoyo legs ends where it began, at 6.
    linear(1, 0.02f).Relative().Loops(4, eLoopType::Yoyo).OnStep(note("step"));
    m_Game.StepBy(0.1f);
    EXPECT_EQ(m_Notes.size(), 4u) << "one long frame";
    EXPECT_NEAR(m_Value, 6, 1e-4f);
}

TEST_F(TweenTest, RunsFromAValueOrAlongACurve) {
    linear(8, 1).From();
    // At 0.25 the curve gives 2, so y reaches twice its target, 20: ease values above 1 are not
    // clamped. The x tween on the same object keeps its own axis.
    Tweens::MoveY(m_Object, 10, 1).Ease(Curve::Linear({{0, 0}, {0.25f, 2}, {1, 1}}));
    Tweens::MoveX(m_Object, 4, 1).Ease(eEase::Linear);
    run(0.25f);
    EXPECT_NEAR(m_Value, 6, 1e-4f);
    EXPECT_NEAR(glm::distance(m_Object.Position(), Vec3(1, 20, 0)), 0, 1e-3f);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLoop) {
    Tweens::Sequence(m_Object)
        .Append(linear(10, 0.5f).OnComplete(note("up")))
        .Join(Tweens::MoveX(m_Object, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback(note("between"))
        .Append(linear(-4, 0.5f).Relative())
        .Loops(2)
        .OnComplete(note("done"));
    run(1.75f);
    EXPECT_NEAR(m_Value, 8, 1e-4f);
    EXPECT_EQ(m_Object.Position().x, 1);
    run(0.5f);
    EXPECT_NEAR(m_Value, 5, 1e-4f) << "the second loop starts from the first one's start";
    run(1.75f);
    EXPECT_EQ(m_Value, 6);
    EXPECT_THAT(m_Notes, ElementsAre("up", "between", "up", "between", "done"));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Tweens::Sequence(m_Object)
        .Append(linear(10, 0.5f))
        .AppendCallback(note("top"))
        .Append(linear(4, 0.5f))
        .Loops(3, eLoopType::Yoyo);
    // Each loop takes 1 s, four samples. The second runs from 4 back over 10 to 0, so each step
    // must remember its start value. The callback sounds on the two forward loops and not on the
    // way back.
    for (const float expected : {5, 10, 7, 4, 7, 10, 5, 0, 5, 10, 7, 4}) {
        run(0.25f);
        EXPECT_NEAR(m_Value, expected, 1e-3f);
    }
    EXPECT_THAT(m_Notes, ElementsAre("top", "top"));
}

TEST_F(TweenTest, ASequenceCanReplaceOrCompleteItselfFromItsOwnCallback) {
    Tween sequence;
    // The callback kills the sequence that is running it and puts another in its handle. Neither
    // the old callback after it nor the tween to 99 may run any more.
    const auto replace = [&] {
        sequence.Kill();
        // The new sequence completes itself from its first step, which jumps the 9 s tween to 3
        // and must report "done" once.
        sequence = Tweens::Sequence(m_Object)
                       .AppendCallback([&] { sequence.Complete(); })
                       .Append(linear(3, 9))
                       .OnComplete(note("done"));
    };
    sequence = Tweens::Sequence(m_Object).AppendCallback(replace).AppendCallback(note("stale")).Append(linear(99, 0));
    m_Game.Step(3);
    EXPECT_EQ(m_Value, 3);
    EXPECT_THAT(m_Notes, ElementsAre("done"));
}

TEST_F(TweenTest, TurnsTheShortestWayOrByAnyAmount) {
    m_Object.SetLocalEuler({0, 340, 0});
    Tweens::Rotate(m_Object, Vec3(0, 40, 0), 1).Ease(eEase::Linear);
    SceneObject& wheel = Scene::Create("Wheel");
    Tweens::RotateLocalBy(wheel, {0, 0, 540}, 1).Ease(eEase::Linear);
    run(0.5f);
    // From 340 to 40 the short way is 60 degrees through 0, so halfway is 370, read as 10. Turning
    // by an amount keeps whole turns: half of 540 is 270.
    EXPECT_NEAR(m_Object.EulerAngles().y, 10, 0.01f);
    EXPECT_NEAR(wheel.EulerAngles().z, 270, 0.01f);
}

TEST_F(TweenTest, JumpsPunchesAndShakesEndWhereTheyShould) {
    Tweens::Jump(m_Object, {4, 2, 0}, 3, 1).Ease(eEase::Linear);
    Tweens::PunchScale(m_Object, Vec3(0.5f), 1, 2);
    Tweens::ShakeRotation(m_Object, Vec3(30), 1);
    run(0.5f);
    // Halfway along, the straight path is at (2, 1) and the jump adds its full height of 3.
    EXPECT_NEAR(glm::distance(m_Object.Position(), Vec3(2, 4, 0)), 0, 1e-3f);
    EXPECT_NEAR(m_Object.LocalScale().x, 1.5f, 1e-3f);
    // For a unit quaternion w is the cosine of half the angle, so this asks for a turn of more
    // than about 1.6 degrees.
    EXPECT_LT(m_Object.Rotation().w, 0.9999f);
    run(0.5f);
    EXPECT_EQ(m_Object.Position(), Vec3(4, 2, 0));
    EXPECT_EQ(m_Object.LocalScale(), Vec3(1));
    EXPECT_NEAR(m_Object.Rotation().w, 1, 1e-6f);
}

TEST_F(TweenTest, AnErrorIsRecordedOnceAndSparesTheOtherTweens) {
    const Tween broken = Tweens::Range(m_Object, 0, 1, 1, [](float) { throw std::runtime_error("setter"); });
    Tweens::After(0, [] { throw std::runtime_error("callback"); });
    Tweens::After(0, note("after"));
    m_Game.Step(3);
    // The setter could throw in each of the three steps. Two errors in all mean the tween was
    // dropped after its first one.
    EXPECT_EQ(Errors::Take().size(), 2u);
    EXPECT_FALSE(broken.IsAlive());
    EXPECT_THAT(m_Notes, ElementsAre("after"));
}

} // namespace

} // namespace Engine
