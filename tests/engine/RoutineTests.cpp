/*
 * Starts coroutines on a component and notes the frame number whenever one gets to run, so that a
 * single list shows both the order and the cost of the waits. The tests cover nesting, time scale,
 * deactivation, destruction and errors.
 */
#include "engine/core/Time.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
protected:
    void mark() { m_Frames.push_back(int(Time::FrameCount())); }

    template <class WaitKind>
    Routine markAround(WaitKind i_Wait) {
        mark();
        co_await i_Wait;
        mark();
    }
    Routine nested() {
        co_await markAround(NextFrame{});
        co_await markAround(Seconds{0});
    }
    // The stop comes while the routine is still running. It takes hold at the next co_await, so
    // the inner routine does not even reach its first mark.
    Routine stopItself() {
        m_Owner.StopAllRoutines();
        co_await markAround(NextFrame{});
    }
    // The code up to the next co_await still runs after the owner is gone, the rest does not.
    // mark() belongs to the fixture, so it needs no owner.
    Routine destroyOwner() {
        co_await NextFrame{};
        m_Owner.Object().DestroyNow();
        mark();
        co_await NextFrame{};
        mark();
    }
    Routine fail() {
        co_await NextFrame{};
        throw std::runtime_error("inner");
    }
    Routine awaitFailure() {
        co_await fail();
        mark();
    }

    Harness m_App;
    Component& m_Owner = Scene::Create("Owner").Add<Component>();
    std::vector<int> m_Frames;
};

TEST_F(Routines, RunAtOnceAndEveryWaitCostsAFrame) {
    const RoutineHandle handle = m_Owner.StartRoutine(nested());
    m_App.Step(5);
    // The second inner routine starts in frame 1, where the first ended: going back to the caller
    // costs no frame, but Seconds{0} does.
    EXPECT_THAT(m_Frames, ElementsAre(0, 1, 1, 2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Time::SetScale(0.5f);
    m_Owner.StartRoutine(markAround(Seconds{1}));
    m_Owner.StartRoutine(markAround(RealSeconds{1}));
    m_Owner.StartRoutine(markAround(PhysicsStep{}));
    m_App.Step(200);
    // A step is 1/60 s. At half speed one game second takes 120 frames and one real second 60.
    EXPECT_THAT(m_Frames, ElementsAre(0, 0, 0, 3, 60, 120));
}

TEST_F(Routines, ALongFrameIsCapped) {
    m_App.StepBy(30);
    EXPECT_FLOAT_EQ(Time::RealNow(), 0.1f);
}

TEST_F(Routines, DeactivationEndsRoutinesButNotTimers) {
    m_Owner.StartRoutine(markAround(Seconds{0.5f}));
    m_Owner.StartTimer(1, [this] { mark(); });
    m_Owner.Object().SetActive(false);
    m_Owner.StartRoutine(nested());
    m_App.Step(10);
    m_Owner.Object().SetActive(true);
    m_Owner.StartRoutine(markAround(NextFrame{}));
    m_Owner.SetEnabled(false);
    m_App.Step(100);
    // The first routine would have marked frame 30. nested() leaves no mark, as its owner was
    // inactive, while disabling the component lets the last routine reach frame 11. The timer
    // counted on through the inactive frames.
    EXPECT_THAT(m_Frames, ElementsAre(0, 10, 11, 60));
}

TEST_F(Routines, MayEndThemselvesOrTheirOwner) {
    m_Owner.StartRoutine(stopItself());
    m_Owner.StartRoutine(destroyOwner());
    m_App.Step(5);
    EXPECT_THAT(m_Frames, ElementsAre(1));
}

TEST_F(Routines, AnErrorEndsTheCallersTooAndIsRecorded) {
    m_Owner.StartRoutine(awaitFailure());
    m_App.Step(2);
    EXPECT_TRUE(m_Frames.empty());
    EXPECT_THAT(Errors::Take(), ElementsAre(testing::HasSubstr("inner")));
}

} // namespace
} // namespace Engine
