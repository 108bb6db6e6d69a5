/*
 * Plays the floor cleaning from a marker in an otherwise empty world, once to a win followed by a
 * second run and once to a loss, and checks what is lent for the run and given back after it: the
 * broom's parent, the cameras, the controls and the room. The fixture's helpers depend on each
 * other's outcome: buildWorld fills the references, enter leaves the first hint showing,
 * closeHints leaves the play running, and only then can sweepAll do its work. Progression events
 * collect in m_Steps, which enter empties, so the list covers the latest run.
 */
#include "content/kit/Cameras.h"
#include "content/kit/People.h"
#include "content/levels/cleanthefloor/CleanTheFloorLevel.h"
#include "content/screens/TouchAreas.h"
#include "engine/cameras/VirtualCamera.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"
#include "play/CleanTheFloorPlayer.h"
#include "play/FlowScreens.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eStep = CleanTheFloorV2::eStateProgression;

// The way back lies about 2.2 m from the marker, so reaching it cannot be mistaken for still
// standing where the run was started.
constexpr Vec3 k_MarkerPlace{0, 0, 4}, k_Away{60, 0, 0}, k_WayBack{-1, 0, 2};

/// The floor cleaning on a marker of an empty world, played in rooms far off.
class FloorOnAMarker : public EmptyStage {
protected:
    FloorOnAMarker() {
        m_Game.AddScreen("Stick", [](SceneObject& i_Screen) {
            AddJoystick(i_Screen);
            i_Screen.SetSiblingIndex(0);
        });
    }

    void buildWorld() {
        build([this](SceneObject& i_Root) {
            m_Player = AddPlayer(i_Root, {}).Mover;
            m_Player->SetInputWorks(true);
            UniversalMainCameraController& zones = AddCameraZones(i_Root, {});
            const CleanTheFloorMarker marker = AddCleanTheFloorMarker(i_Root, k_MarkerPlace, k_Away, k_WayBack, zones);
            m_Part = marker.Part;
            m_Surroundings = marker.Surroundings;
        });
        m_Game.Run(0.5f);
        // Subscribed after the half second above, so that events raised while the world starts up
        // do not reach m_Steps.
        CleanTheFloorV2::OnStateProgressionUpdated.Subscribe(
            [this](CleanTheFloorV2&, eStep i_Step) { m_Steps.push_back(i_Step); });
    }

    /// Pays for a run and waits for its first hint.
    void enter() {
        m_Steps.clear();
        ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), k_MarkerPlace)));
        ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
        ASSERT_TRUE(m_Game.RunUntil([this] { return step() == eStep::HintCleanTheFloor; }));
    }

    void closeHints() {
        for (const eStep hint : {eStep::HintCleanTheFloor, eStep::HintDontTouchObject, eStep::InputHint}) {
            // Both are awaited: the step alone does not tell that the card can already be tapped.
            ASSERT_TRUE(m_Game.RunUntil([&] { return step() == hint && CanTap("GotIt"); }));
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("GotIt")));
        }
        ASSERT_EQ(step(), eStep::MiniGame);
        m_Game.Run(0.5f); // while the last card fades it still takes the presses
    }

    void sweepAll() {
        // The limit is in real time and ends the loop quietly if a piece is never swept; the
        // caller's own check of the step then fails.
        for (const float until = Time::RealNow() + 120; step() == eStep::MiniGame && Time::RealNow() < until;)
            ASSERT_TRUE(m_Game.Play(SweepNearestLitter(m_Game.Touch())));
    }

    /// Until the way out has brought him back.
    bool waitForReturn() {
        // The place alone is not enough: he must also be steerable again with nothing covering the
        // screen, or the next touch could go astray.
        return m_Game.RunUntil([this] {
            return Distance(m_Player->Object().Position(), k_WayBack) < 0.05f && m_Player->InputWorks() &&
                   GameHarness::IsScreenClear();
        });
    }

    eStep step() const { return m_Part->StateProgression(); }
    SceneObject* broomHolder() const { return m_Part->m_NewParentBrushAnimation->Object().Parent(); }
    SkinBase& skin() const { return *m_Player->CharacterPlayerRun().Skin(); }
    bool isCleaning() const { return m_Player->CharacterPlayerRun().Animator().GetBool("CleanTheFloor"); }
    static bool isLive(const Ref<VirtualCamera>& i_Camera) { return i_Camera->IsEnabled(); }
    int litterLeft() const {
        int left = 0;
        for (const CleanFloorDebrisElement* piece : m_Part->m_Room->GetAllInChildren<CleanFloorDebrisElement>())
            left += piece->IsActive();
        return left;
    }

    Ref<PlayerMoveController> m_Player;
    Ref<CleanTheFloorV2> m_Part;
    Ref<SceneObject> m_Surroundings;
    std::vector<eStep> m_Steps;
};

TEST_F(FloorOnAMarker, EachRunSweepsAFreshRoomAfterItsHintsAndTheWayOutTakesTheBroomBack) {
    buildWorld();
    EXPECT_FALSE(m_Surroundings->IsActiveSelf());
    enter();
    EXPECT_EQ(m_Steps, (std::vector{eStep::None, eStep::HintCleanTheFloor}));
    EXPECT_EQ(m_Part->TotalDebrisNumber, 8);
    EXPECT_EQ(broomHolder(), skin().Brush.Get());
    EXPECT_TRUE(isCleaning());
    EXPECT_TRUE(isLive(m_Part->m_CamerasData.HintCleanTheFloorCamera));
    EXPECT_FALSE(m_Player->InputWorks()) << "until the hints are over";
    closeHints();
    EXPECT_TRUE(m_Player->InputWorks());

    sweepAll();
    EXPECT_EQ(step(), eStep::WaitStart) << "ready for the next run at once";
    // The events end at Completed although the step already reads WaitStart, so the return to
    // WaitStart is not announced as a step of its own.
    EXPECT_EQ(std::vector(m_Steps.end() - 2, m_Steps.end()), (std::vector{eStep::Victory, eStep::Completed}));
    EXPECT_TRUE(isLive(m_Part->m_CamerasData.WinCamera));
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    ASSERT_TRUE(waitForReturn());
    EXPECT_EQ(broomHolder(), &m_Part->Object());
    EXPECT_FALSE(isCleaning());
    EXPECT_FALSE(m_Surroundings->IsActiveSelf());

    const Ref<SceneObject> firstRoom = m_Part->m_Room;
    ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), {0, 0, 0})));
    enter();
    m_Game.Step();
    // The Ref turns empty once its object is destroyed; the frame stepped before this lets the
    // removal take effect.
    EXPECT_FALSE(firstRoom) << "the swept copy has gone";
    EXPECT_EQ(litterLeft(), 8);
    EXPECT_EQ(m_Part->CleanedDebrisNumber(), 0);
}

TEST_F(FloorOnAMarker, TheBroomGoesAheadOnTheWalkAndALossShowsTheWayOut) {
    buildWorld();
    enter();
    m_Part->StartMiniGame(*m_Player, {});
    EXPECT_EQ(step(), eStep::HintCleanTheFloor) << "a start during a run is ignored";
    closeHints();

    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(m_Game.Play(SteerAlong(m_Game.Touch(), {-1, 0, 0})));
    EXPECT_EQ(broomHolder(), skin().BrushWalk.Get());
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Step(2);
    EXPECT_EQ(broomHolder(), skin().Brush.Get());

    // Raised directly, the event skips the broom trigger and its cooldown, so three bumps can
    // count in the same frame.
    for (int bump = 0; bump < 3; ++bump) CleanFloorAvoidObject::OnTriggered.Raise();
    EXPECT_EQ(step(), eStep::WaitStart);
    // The step is back at WaitStart at once, while the Exit camera stays on until he has been
    // brought back.
    EXPECT_TRUE(isLive(m_Part->m_CamerasData.Exit));
    EXPECT_FALSE(isLive(m_Part->m_CamerasData.MinigameCamera));
    ASSERT_TRUE(waitForReturn());
    EXPECT_EQ(broomHolder(), &m_Part->Object());
    EXPECT_FALSE(isLive(m_Part->m_CamerasData.Exit));
}

} // namespace
} // namespace Cellblock
