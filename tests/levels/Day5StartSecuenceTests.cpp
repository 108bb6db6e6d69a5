/*
 * Plays the Day5StartSecuence level through a GameHarness and a scripted Player and checks three
 * state machines that hang together: the level, the note and the theft. The free functions look
 * the level up anew at each call and reach the note, the theft, the guards and the player through
 * its public fields, so they also find the level that a reset builds. A test plays up to a step,
 * or raises a trigger's event by hand with report() and step(), then lets time pass through m_Game
 * and compares steps, flags and progress. Events raised by hand do not move the player, so the
 * order of event, frame and check decides what a test sees.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/core/GameManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/BasicRoomDoor.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day5start/Day5StartNote.h"
#include "minigames/stealth/day5start/Day5StartSequence.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "minigames/stealth/day5start/Screen_Day5StealKeys.h"
#include "minigames/stealth/day5start/Screen_Day5TakeNote.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {
namespace {

using eStep = Day5StartSequence::eStateProgression;
using eNote = Day5StartNote::eStateProgression;
using eTheft = Day5StealKeys::eStateProgression;
using eState = MiniGameBase::eState;
using eCheckPoint = MiniGameBase::eCheckPoint;

// A power of two is exact in binary, so sums of frames can be compared with ==: 31/32 + 1/32 is
// exactly 1, which the test of the steal time depends on.
constexpr float k_Frame = 1 / 32.f; ///< seconds, which sum without rounding

// The result of the search is dereferenced at once, so the level must already be in the scene.
// Searching at each call lets the lambdas below do without captures.
Day5StartSequence& level() {
    return *Scene::Find<Day5StartSequence>();
}
Day5StartNote& note() {
    return *level().m_NoteData.Note;
}
Day5StealKeys& theft() {
    return *level().m_StealKeysData.Day5StealKeys;
}
// The tests pass 0 or 1. An index past the list makes at() throw, and so does a negative one,
// which turns into a huge std::size_t.
StealKeyGuard& guard(int i_Index) {
    return *theft().m_StealKeyGuard.at(std::size_t(i_Index));
}
SceneObject& player() {
    return level().m_PlayerData.CharacterPlayerRun->Object();
}
// Tells the trigger's listeners that the player went in (true) or out (false) while he stays where
// he is. Several checks follow a report with no frame between, so they rely on the listeners
// running inside Raise().
void report(const Ref<TriggerGameObject>& i_Trigger, bool i_IsInside) {
    i_Trigger->OnTriggerUpdated.Raise(*i_Trigger, i_IsInside, player());
}
void step(const Ref<Marker>& i_Marker) {
    report(i_Marker->Trigger(), true);
}
// Progress is counted in seconds of game time: half a second in the steal area adds about 0.5.
float stolen(int i_Guard) {
    return guard(i_Guard).m_StealProgressionData.TimeNow;
}
// The tests read this half a second after a change and leave a margin of 0.1 at both ends, so the
// weight may fade rather than jump.
float reachWeight() {
    return level().m_PlayerData.CharacterPlayerRun->Animator().LayerWeight(Day5StealKeys::k_StealLayer);
}

class Day5Morning : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so the bodies can take for
    // granted that level() finds something.
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::Day5StartSecuence}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    /// The theft under way, the guards on their beats, and the finger lifted.
    void reachTheft() {
        // ASSERT_TRUE leaves the function by a plain return, so a helper that uses it has to
        // return void.
        ASSERT_TRUE(m_Player.PlayUntil([] { return theft().StateProgression() == eTheft::MiniGame; }));
        // PlayUntil stops as soon as the step is reached. One frame more lets the release of the
        // finger count before a test raises triggers of its own.
        m_Game.Step();
    }

    // With this frame time Step(4) lasts 0.125 s. The harness must stay declared before m_Player,
    // which is built from it: members are built in order of declaration and destroyed in reverse.
    GameHarness m_Game{{.FrameTime = k_Frame}};
    Player m_Player{m_Game};
};

TEST_F(Day5Morning, TheNoteIsTakenOnceReadAndPutAwayBeforeTheWayToTheKeysOpens) {
    EXPECT_EQ(CameraRoot::Instance().LastCameraAnimationName, "InCell");
    EXPECT_TRUE(Scene::Find<Screen_SimpleMove>()->IsOpen());
    EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
    EXPECT_FALSE(level().m_StealKeysData.Marker->Object().IsActiveSelf());
    // The marker is still hidden here, so the event is raised by hand: the level's own step, and
    // not just the hidden object, has to keep the theft from starting early.
    step(level().m_StealKeysData.Marker);
    EXPECT_EQ(level().StateProgression(), eStep::WalkToNote) << "the keys before the note";

    int takes = 0;
    // The count starts before the walk and is compared twice, once when the note is in his hand
    // and again after it is put away, so a second take at either stage shows up.
    level().m_PlayerData.CharacterPlayerRun->OnTakeObject.Subscribe([&](CharacterController&) { ++takes; });
    ASSERT_TRUE(m_Player.PlayUntil([] { return note().StateProgression() == eNote::NoteUI; }));
    EXPECT_EQ(takes, 1);
    // The note is reparented to the left hand of the skin, so it follows the hand from here on.
    EXPECT_EQ(note().m_Note.Note->Object().Parent(), level().m_PlayerData.CharacterPlayerRun->Skin()->NoteLeft.Get());
    const Screen_Day5TakeNote& screen = *Scene::Find<Screen_Day5TakeNote>();
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(screen.m_UsernamePassword->Text()->Text(), "User: warden\nPassword: freedom5");
    step(level().m_NoteData.Marker);
    EXPECT_EQ(note().StateProgression(), eNote::NoteUI) << "a second step on the note's marker";

    Screen_Day5TakeNote::OnOk.Raise(*Scene::Find<Screen_Day5TakeNote>());
    EXPECT_EQ(note().StateProgression(), eNote::ShowDoor);
    // The second OK arrives when ShowDoor has already begun. It must not disturb the step, and the
    // camera still plays the door's animation afterwards.
    Screen_Day5TakeNote::OnOk.Raise(*Scene::Find<Screen_Day5TakeNote>());
    EXPECT_EQ(CameraRoot::Instance().LastCameraAnimationName, "TheDoor");
    // RunUntil lets time pass without playing, unlike PlayUntil, so the level has to leave the
    // view of the door by itself within five seconds.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::WalkToSteal; }, 5));
    EXPECT_EQ(note().StateProgression(), eNote::ShowDoor) << "it stays there";
    EXPECT_FALSE(note().m_Note.Note->Object().IsActiveSelf());
    EXPECT_TRUE(level().m_StealKeysData.Marker->Object().IsActiveSelf());
    EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
    const Animator& animator = level().m_PlayerData.CharacterPlayerRun->Animator();
    EXPECT_FALSE(animator.GetBool("Note"));
    EXPECT_FALSE(animator.GetBool("TakeNote"));
    EXPECT_EQ(takes, 1);

    // Reaching the keys' marker hands control from the level to the theft: the checkpoint is
    // stored, the main camera controller stops and the animator switches to stealing.
    ASSERT_TRUE(m_Player.PlayUntil([] { return theft().StateProgression() == eTheft::PlayerGotoStart; }));
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::CheckPoint_01);
    EXPECT_FALSE(level().m_UniversalMainCameraController->IsWork);
    EXPECT_TRUE(animator.GetBool("StealKeys"));
}

TEST_F(Day5Morning, HeLeavesHisCellByItsDoorWhichStandsOpen) {
    const BasicRoomDoor& door = *Scene::FindByName("CellDoor")->Get<BasicRoomDoor>();
    // m_Path gives the shut position and m_Root the place of the moving part, so the distance
    // between the two tells how far the door stands open.
    const Vec3 shut = door.m_Path->Position();
    // The way out leads toward smaller z, so he is through once his z is below the door's.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return player().Position().z < door.Object().Position().z; }));
    EXPECT_GT(Distance(door.m_Root->Position(), shut), 1.2f) << "as he passes";
    // Two more seconds tell a door that stays open from one that shuts once he has passed.
    m_Game.Run(2);
    EXPECT_GT(Distance(door.m_Root->Position(), shut), 1.2f) << "behind him";
}

TEST_F(Day5Morning, ARetryFromTheCheckPointStartsTheTheftOnTheMarkersSpotAtTheEndOfTheSecondFrame) {
    // Copied by value, because the marker it comes from goes away with the old level.
    const Vec3 spot = level().m_StealKeysData.Marker->Object().Position();
    // Setting the checkpoint by hand stands in for playing up to it; it has to be set before
    // ResetGame(), which starts the level again from there.
    MiniGameBase::s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    GameManager::Instance().ResetGame();
    // The Ref turns false when its object is destroyed, so the wait ends once the old level is
    // gone and a new one is current. Taking it after ResetGame() relies on the reset being carried
    // out in a later frame.
    const Ref<MiniGameBase> old = GameHarness::CurrentMiniGame();
    ASSERT_TRUE(m_Game.RunUntil([&] { return !old && GameHarness::CurrentMiniGame(); }));

    std::vector<std::string> seen;
    // The checks run inside the event, at the moment the theft enters PlayerGotoStart. A few
    // frames later he may have left the spot, and a wrong order of the setup would no longer show.
    Day5StealKeys::OnStateProgressionUpdated.Subscribe([&](Day5StealKeys&, eTheft i_Step) {
        if (i_Step != eTheft::PlayerGotoStart) return;
        seen.push_back(fmt::format("frame {}", Time::FrameCount()));
        EXPECT_LT(Distance(player().Position(), spot), 0.01f);
        EXPECT_FALSE(level().m_NoteData.Marker->Object().IsActiveSelf());
        EXPECT_FALSE(level().m_StealKeysData.Marker->Object().IsActiveSelf());
        EXPECT_FALSE(Scene::Find<Screen_SimpleMove>()->IsOpen());
        EXPECT_FALSE(level().m_UniversalMainCameraController->IsWork);
        EXPECT_EQ(level().State(), eState::Playing);
    });
    const int first = Time::FrameCount();
    m_Game.Step(3);
    ASSERT_EQ(seen.size(), 1u);
    // Either of the next two frames will do: with first at 100, frames 101 and 102 pass, while 103
    // fails although three frames are played.
    EXPECT_TRUE(seen[0] == fmt::format("frame {}", first + 1) || seen[0] == fmt::format("frame {}", first + 2))
        << seen[0] << " after frame " << first;
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    // The retry goes straight to the theft, so the note has not left its first step.
    EXPECT_EQ(note().StateProgression(), eNote::WaitStart);
}

TEST_F(Day5Morning, TheTutorialIsClosedOnlyInItsStepAndTheGuardsSetOffAfterTheCloseUp) {
    ASSERT_TRUE(m_Player.PlayUntil([] { return theft().StateProgression() == eTheft::PlayerGotoStart; }));
    // Raised one step too early: closing the tutorial counts in the Tutorial step, so here the
    // theft has to stay where it is.
    Screen_Day5StealKeys::OnTutorialClosed.Raise(*Scene::Find<Screen_Day5StealKeys>());
    EXPECT_EQ(theft().StateProgression(), eTheft::PlayerGotoStart);
    EXPECT_FALSE(theft().m_Wall->IsActiveSelf());
    ASSERT_TRUE(m_Game.RunUntil([] { return theft().StateProgression() == eTheft::Tutorial; }, 6));
    Screen_Day5StealKeys::OnTutorialClosed.Raise(*Scene::Find<Screen_Day5StealKeys>());
    EXPECT_EQ(theft().StateProgression(), eTheft::CameraToTarget);
    // During the camera's close-up the guards still wait and their view is switched off; both
    // change when the step becomes MiniGame.
    EXPECT_EQ(guard(0).m_State, StealKeyGuard::eState::WaitStart);
    EXPECT_FALSE(guard(0).m_AttentionTrigger->Object().IsActiveSelf());
    ASSERT_TRUE(m_Game.RunUntil([] { return theft().StateProgression() == eTheft::MiniGame; }, 4));
    EXPECT_TRUE(theft().m_Wall->IsActiveSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(guard(i).m_State, StealKeyGuard::eState::Move);
        EXPECT_TRUE(guard(i).m_AttentionTrigger->Object().IsActiveSelf());
        EXPECT_TRUE(guard(i).m_StealProgressionData.Root->IsActiveSelf());
    }
    EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
}

TEST_F(Day5Morning, BeingSeenByEitherGuardPausesTheTheftWhichKeepsWhatWasStolen) {
    reachTheft();
    report(guard(0).m_StealTrigger, true);
    m_Game.Run(0.5f);
    // The tolerance of 0.05 s is wider than one frame of 0.03125 s, so it does not matter whether
    // the frame of the report itself is counted.
    EXPECT_NEAR(stolen(0), 0.5f, 0.05f);
    EXPECT_GT(reachWeight(), 0.9f) << "he reaches for the keys";

    // Guard 1 does the seeing while guard 0 is being robbed, which shows that attention is shared
    // through the theft and not kept by one guard.
    report(guard(1).m_AttentionTrigger, true);
    EXPECT_TRUE(guard(0).m_StealProgressionData.PlayerInAttention) << "the other guard's view blocks this one";
    const float before = stolen(0);
    m_Game.Run(0.5f);
    EXPECT_EQ(stolen(0), before);
    EXPECT_LT(reachWeight(), 0.1f);
    EXPECT_FALSE(guard(1).Animator().GetBool("Walk"));
    EXPECT_TRUE(guard(1).Animator().GetBool("Attention"));

    // The view is cleared before the area is left, so the standstill that follows can only come
    // from being out of the area.
    report(guard(1).m_AttentionTrigger, false);
    report(guard(0).m_StealTrigger, false);
    m_Game.Run(0.5f);
    EXPECT_EQ(stolen(0), before) << "out of the area";
    report(guard(0).m_StealTrigger, true);
    m_Game.Run(0.25f);
    EXPECT_NEAR(stolen(0), before + 0.25f, 0.05f) << "on from where it stood";
}

TEST_F(Day5Morning, TheKeysGoOnlyOnceTheTimeIsPassedAndOnlyTheLastKeysEndTheTheft) {
    reachTheft();
    auto& first = guard(0).m_StealProgressionData;
    first.Time = 1;
    // Starts one frame short of the limit. The first frame gives 31/32 + 1/32 = 1, which is not
    // past it, and the second gives 33/32, which is.
    first.TimeNow = 1 - k_Frame;
    report(guard(0).m_StealTrigger, true);
    m_Game.Step();
    EXPECT_EQ(first.TimeNow, 1);
    EXPECT_TRUE(guard(0).HaveKeys()) << "exactly the time is not yet past it";
    m_Game.Step();
    EXPECT_FALSE(guard(0).HaveKeys());
    const float taken = first.TimeNow;
    EXPECT_EQ(theft().StateProgression(), eTheft::MiniGame);
    EXPECT_EQ(guard(0).m_State, StealKeyGuard::eState::Move) << "he keeps his beat";

    // Once the keys are gone the guard ignores his steal trigger, so the flag keeps its last
    // value. HaveSteal() therefore cannot rest on that flag alone.
    report(guard(0).m_StealTrigger, false);
    EXPECT_TRUE(guard(0).m_StealProgressionData.IsHaveStealTrigger) << "an empty belt drops the area's news";
    EXPECT_FALSE(guard(0).HaveSteal());
    m_Game.Step(4);
    EXPECT_EQ(first.TimeNow, taken);

    // The time is set right at the limit, so a single frame passes it. Guard 1 holds the last
    // keys, and the theft ends in that same frame.
    guard(1).m_StealProgressionData.TimeNow = guard(1).m_StealProgressionData.Time;
    report(guard(1).m_StealTrigger, true);
    m_Game.Step();
    EXPECT_EQ(theft().StateProgression(), eTheft::StealCompleted);
    EXPECT_FALSE(level().m_PlayerData.PlayerMoveController->InputWorks());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(guard(i).m_State, StealKeyGuard::eState::GotoExit);
    report(guard(1).m_AttentionTrigger, true);
    EXPECT_FALSE(guard(1).IsHaveAttention()) << "blind on his way out";
    // The way out plays by itself, with no finger on the screen. Completing the level also takes
    // back the checkpoint stored at the start of the theft.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }, 15));
    EXPECT_EQ(theft().StateProgression(), eTheft::Completed);
    EXPECT_TRUE(theft().m_ExitDoorData.Door->GetBool("IsOpen"));
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::NoCheckPoint);
}

/// What a newcomer does first: holds the stick up the hallway, more or less, after the guard ahead.
Routine pressOn(Finger& i_Finger, Vec3 i_Way) {
    while (guard(0).HaveKeys()) co_await SteerAlong(i_Finger, i_Way);
    // The loop ends with the first guard's keys gone; without this release the stick would stay
    // held in its last direction.
    co_await i_Finger.Release();
}

// The parameter is the sideways part of the stick's direction against 1 up the hallway: 0.15 is
// about 9 degrees off, and -0.3 about 17 degrees to the other side.
class Day5MorningAskew : public Day5Morning, public testing::WithParamInterface<float> {};

/// He stops at the guard's back, in its ring and out of sight, follows him there, and has the keys before the guard
/// turns round, however askew he holds the stick.
TEST_P(Day5MorningAskew, HoldingTheStickUpTheHallwayAfterAGuardLiftsHisKeysUnseen) {
    reachTheft();
    bool wasSeen = false;
    float nearest = 10;
    Finger& finger = m_Game.Touch();
    finger.StartRoutine(pressOn(finger, {GetParam(), 0, 1}));
    EXPECT_TRUE(m_Game.RunUntil(
        [&] {
            // Being seen ends the run just as getting the keys does, and RunUntil returns true for
            // both, so wasSeen is what tells them apart afterwards.
            wasSeen = wasSeen || theft().m_StealProgressionData.IsHaveAttention;
            // Both heights are set to 0, so the distance is measured along the floor.
            const float apart = Distance(WithY(player().Position(), 0), WithY(guard(0).Object().Position(), 0));
            nearest = std::min(nearest, apart);
            return !guard(0).HaveKeys() || wasSeen;
        },
        12));
    EXPECT_FALSE(wasSeen);
    EXPECT_GT(nearest, 0.45f) << "he does not walk into the guard";
}

INSTANTIATE_TEST_SUITE_P(Stick, Day5MorningAskew, testing::Values(0.f, 0.15f, -0.3f));

/// Whoever has lifted the first keys can wait in the middle of the hallway between the two beats, seen by neither
/// guard, for the second one to turn his back.
TEST_F(Day5Morning, BetweenTheBeatsLiesFloorThatNeitherGuardSees) {
    reachTheft();
    player().SetPosition({0, 0, 11.8f});
    // 40 s make 1280 frames, and attention is asked after each of them, so even a glimpse of one
    // frame fails the test.
    for (float waited = 0; waited < 40; waited += k_Frame) {
        m_Game.StepBy(k_Frame);
        ASSERT_FALSE(guard(0).IsHaveAttention() || guard(1).IsHaveAttention()) << "after " << waited << " s";
    }
}

TEST_F(Day5Morning, AGuardWithoutABeatStandsAndStillWatches) {
    for (int i = 0; i < guard(0).m_Path->ChildCount(); ++i) guard(0).m_Path->Child(i).DestroyNow();
    reachTheft();
    const Vec3 stood = guard(0).Object().Position();
    m_Game.Run(1);
    EXPECT_EQ(guard(0).Object().Position(), stood);
    // Watching does not depend on walking: the report has to reach both the guard's own attention
    // and the theft's shared one before another frame is played.
    report(guard(0).m_AttentionTrigger, true);
    EXPECT_TRUE(guard(0).IsHaveAttention());
    EXPECT_TRUE(theft().m_StealProgressionData.IsHaveAttention);
}

} // namespace
} // namespace Cellblock
