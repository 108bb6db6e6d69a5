/*
 * Plays the yard's batting round through simulated touches and checks the pitch state, the
 * targets, the screens and the level after a swing. A test first plays until the round reaches its
 * aiming state, then swings by press, drag and release, and waits for the Strike state to end
 * before it looks at the result or swings again. The round reports its own end apart from the
 * level's win or loss, so the level's state is polled after the round's. One fixture launches the
 * yard level itself, the other meets the round behind a green marker in a free-run level.
 */
#include "content/kit/FigureRig.h"
#include "content/kit/Markers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Display.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/screens/MenuManager.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/baseball/Baseball.h"
#include "minigames/yard/baseball/BaseballBat.h"
#include "minigames/yard/baseball/BaseballCompletedController.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"
#include "minigames/yard/baseball/Day3Baseball.h"
#include "minigames/yard/baseball/PitcherBase.h"
#include "minigames/yard/baseball/Screen_YardBaseballV2.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/input/BaseballAim.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

namespace Cellblock {
namespace {

using eStep = Baseball::eStateProgression;
using eTargetType = BaseballTargetBase::eTargetType;

// Launches the level and offers the steps the tests are built from. The static accessors search
// the scene on each call instead of keeping a pointer, so they go on working after a retry or
// relaunch has put new objects there.
class BattingPractice : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::YardBaseball}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        Baseball::OnStateProgressionUpdated.Subscribe([this](Baseball&, eStep i_Step) { m_Steps.push_back(i_Step); });
        Device::OnHaptic.Subscribe([this](eHaptic i_Haptic) { m_Haptics.push_back(i_Haptic); });
    }

    static Day3Baseball& level() { return *Scene::Find<Day3Baseball>(); }
    static Baseball& part() { return *level().m_Baseball; }
    static bool isOpenYardScreenOpen() {
        return MenuManager::Instance().GetMenuScreen<Screen_YardBaseballV2>()->IsOpen();
    }
    static BaseballTargetBase& target(std::string_view i_Name) {
        return *part().Object().FindChild(i_Name)->Get<BaseballTargetBase>();
    }

    void reachAim() {
        ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == eStep::AnimationToAim; }));
    }

    /// Presses low, carries the reticle onto the point and lets go; then waits for the next pitch or the end.
    void swingAt(Vec3 i_World) {
        // The reticle stands above the finger by 0.35 of the display's width, so the finger has to
        // stop that much lower. On a display 1000 wide, a target seen at (500, 900) is aimed at
        // from (500, 550). The display's height plays no part in this offset.
        const Vec2 aim = Vec2(Camera::Main()->WorldToScreenPoint(i_World)) - Vec2(0, 0.35f * Display::Size().x);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.1f))));
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(aim)));
        // Gives the round one frame with the finger at its last point, so the release acts on the
        // final aim.
        m_Game.Step();
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
        // waitForPitch() relies on this state: it waits for Strike to end, and would return at
        // once if the strike had not begun.
        EXPECT_EQ(part().StateProgression(), eStep::Strike);
    }
    void swingAt(const BaseballTargetBase& i_Target) { swingAt(i_Target.Object().FindChild("HitBox")->Position()); }
    // Strike gives way either to the next aim or to Completed, so the caller has to check which
    // came.
    void waitForPitch() {
        ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() != eStep::Strike; }, 5));
    }

    // m_Player is built from m_Game, and members are initialised in the order of declaration, so
    // the game has to stay first.
    GameHarness m_Game;
    Player m_Player{m_Game};
    std::vector<eStep> m_Steps;
    std::vector<eHaptic> m_Haptics;
};

TEST_F(BattingPractice, NeutralTargetsFallWithoutEndingTheRoundAndTheLastRivalWins) {
    reachAim();
    EXPECT_FALSE(isOpenYardScreenOpen());
    EXPECT_TRUE(target("RivalLeft").m_Marker->IsActiveSelf());
    EXPECT_FALSE(target("Guard").m_Marker);

    swingAt(target("Cans"));
    waitForPitch();
    EXPECT_TRUE(target("Cans").IsDie());
    EXPECT_EQ(part().StateProgression(), eStep::AnimationToAim);
    // m_Haptics keeps everything since SetUp, so the single impact is counted here, before the
    // rivals are struck.
    EXPECT_EQ(std::ranges::count(m_Haptics, eHaptic::HeavyImpact), 1);

    for (const char* rival : {"RivalLeft", "RivalRight", "RivalFar"}) {
        SCOPED_TRACE(rival);
        swingAt(target(rival));
        waitForPitch();
        EXPECT_TRUE(target(rival).IsDie());
        EXPECT_FALSE(target(rival).m_Marker->IsActiveSelf());
    }
    EXPECT_EQ(part().StateProgression(), eStep::Completed);
    EXPECT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Completed; }, 3));
    EXPECT_FALSE(target("Guard").IsDie() || target("Pal").IsDie());
}

TEST_F(BattingPractice, AFriendHitAfterRivalsFailsAtOnceAndTheRetryStartsAtThePlate) {
    reachAim();
    swingAt(target("RivalLeft"));
    waitForPitch();
    swingAt(target("Pal"));
    waitForPitch();
    // For the round, Completed means only that it is over, whether won or lost. The level's state
    // tells the two apart: Completed after the rivals in the test above, Fail here.
    EXPECT_EQ(part().StateProgression(), eStep::Completed);
    EXPECT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Fail; }, 3));
    EXPECT_EQ(std::ranges::count(m_Haptics, eHaptic::Failure), 1);

    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::StartHint; }));
    EXPECT_EQ(level().StateProgression(), Day3Baseball::eStateProgression::MiniGame);
    EXPECT_FALSE(Visible("Joystick") || Visible("StartHint"));
    EXPECT_FALSE(level().m_BaseballMarker->Object().IsActiveSelf());
    // The plate is taken to be the last child of the striker position, so a child added after it
    // would change the spot compared here.
    const SceneObject& plate = *part().StrikerPosition()->Children().back();
    EXPECT_LT(Distance(level().m_PlayerData.CharacterPlayerRun->Object().Position(), plate.Position()), 0.05f);
    EXPECT_FALSE(target("RivalLeft").IsDie() || target("Pal").IsDie());
}

TEST_F(BattingPractice, WithoutGoodTargetsTheFirstHitThatIsNotBadWins) {
    reachAim();
    // Turning the three rivals neutral leaves the round without a good target. It happens after
    // the aim is reached, so the round must go by the types as they stand then, not by a count
    // made at the start.
    for (const char* rival : {"RivalLeft", "RivalRight", "RivalFar"}) target(rival).m_TargetType = eTargetType::Neutral;
    swingAt(target("Crates"));
    waitForPitch();
    EXPECT_EQ(part().StateProgression(), eStep::Completed);
    EXPECT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Completed; }, 3));
}

TEST_F(BattingPractice, AShotAtNothingIsNoMissAndTheNextPitchFollows) {
    reachAim();
    swingAt(part().Object().Position() + Vec3(-12, 7, 30));
    // Confirms that the reticle rested on no target, so that what follows really describes a shot
    // at nothing.
    EXPECT_FALSE(Scene::Find<BaseballAim>()->LastLinker);
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::AnimationToAim; }, 3));
    for (const Ref<BaseballTargetBase>& each : part().Targets()) EXPECT_FALSE(each->IsDie());
    EXPECT_NE(level().State(), MiniGameBase::eState::Fail);
}

TEST_F(BattingPractice, TheBallFollowsATargetThatMovesAndADownedOneCannotBeAimedAt) {
    reachAim();
    BaseballTargetBase& rival = target("RivalRight");
    bool isStruck = false;
    level().m_PlayerData.CharacterPlayerRun->OnAnimationV1.Subscribe(
        [&](CharacterController&, const std::string& i_Name) { isStruck = isStruck || i_Name == "BallStrike"; });
    swingAt(rival);
    ASSERT_TRUE(m_Game.RunUntil([&] { return isStruck; }, 2));
    m_Game.Run(0.15f);
    // The shift measures about 2.06, the root of 1.8 squared plus 1 squared. A ball sent to the
    // old place would end that far from the hit box, well over the 0.8 allowed below.
    rival.Object().SetPosition(rival.Object().Position() + Vec3(1.8f, 0, -1));
    ASSERT_TRUE(m_Game.RunUntil([&] { return rival.IsDie(); }, 2));
    const Vec3 hitBox = rival.Object().FindChild("HitBox")->Position();
    EXPECT_LT(Distance(Scene::Find<BaseballBall>()->Object().Position(), hitBox), 0.8f);
    waitForPitch();

    // The drag is written out here instead of calling swingAt(), which would let go; the pick has
    // to be read with the finger still down.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.1f))));
    const Vec3 body = rival.Object().Position() + Vec3(0, 0.3f, 0);
    const Vec2 aim = Vec2(Camera::Main()->WorldToScreenPoint(body)) - Vec2(0, 0.35f * Display::Size().x);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(aim)));
    m_Game.Step();
    const BaseballTargetLinker* picked = Scene::Find<BaseballAim>()->LastLinker.Get();
    // An empty pick passes, and so does another target that happens to lie under the reticle. Only
    // the downed rival itself is ruled out.
    EXPECT_TRUE(!picked || picked->BaseballTarget.Get() != &rival);
}

TEST_F(BattingPractice, TheSwingStartsShortlyBeforeTheBallArrivesOrAtOnce) {
    reachAim();
    auto& machine = static_cast<PitcherMachine&>(*part().m_Pitcher.Pitcher);
    float flight = 0, released = 0, struck = 0;
    machine.OnShoot.Subscribe([&](BaseballBall&, float i_Flight) {
        flight = i_Flight;
        released = Time::Now();
    });
    level().m_PlayerData.CharacterPlayerRun->OnAnimationV1.Subscribe(
        [&](CharacterController&, const std::string& i_Name) {
            if (i_Name == "BallStrike") struck = Time::Now();
        });
    for (const float velocity : {4.f, 1000.f}) {
        SCOPED_TRACE(velocity);
        machine.m_ShootVelocity = velocity;
        swingAt(part().Object().Position() + Vec3(-12, 7, 30));
        ASSERT_TRUE(m_Game.RunUntil([&] { return struck > released; }, 3));
        // The swing starts DelayToStartStrike before the ball arrives, but not before its release.
        // With a delay of 0.5, say, a flight of 2 gives a wait of 1.5, and a flight of 0.1 gives
        // -0.4, which is cut to 0.
        const float swingStart = std::max(0.f, flight - part().m_ShootData.DelayToStartStrike);
        // The strike event comes 0.34 after the swing begins, so that much is added to the wait;
        // 0.08 either way is allowed.
        EXPECT_NEAR(struck - released, swingStart + 0.34f, 0.08f);
        waitForPitch();
    }
}

/// Through his swings, from the stance round and back, the bat stays clear of his head, which is the biggest thing in
/// the batter's view.
TEST_F(BattingPractice, TheSwingNeverTakesTheBatThroughHisHead) {
    const SceneObject& bat = part().BaseballBat()->Object();
    const CharacterPlayerRun& batter = *level().m_PlayerData.CharacterPlayerRun;
    const SceneObject& head = *batter.Skin()->Head;
    // Climbs from the bat through its parents to see whether the batter is among them. A bat that
    // hangs elsewhere is not measured.
    const auto isHeld = [&] {
        for (const SceneObject* above = bat.Parent(); above; above = above->Parent())
            if (above == &batter.Object()) return true;
        return false;
    };
    float closest = 1000;
    int swings = 0;
    bool wasSwinging = false;
    // The condition doubles as the probe: it samples bat and head each time it is asked, and ends
    // the play when the level is won.
    ASSERT_TRUE(m_Player.PlayUntil([&] {
        const bool isSwinging = batter.Animator().StateName() == "Swing";
        swings += isSwinging && !std::exchange(wasSwinging, isSwinging);
        if (isSwinging && isHeld())
            for (float along = -0.1f; along <= 0.85f; along += 0.05f) // the bat's length, knob to tip
                closest = std::min(closest, Distance(bat.TransformPoint({0, along, 0}), head.Position()));
        return level().State() == MiniGameBase::eState::Completed;
    }));
    // Without a swing, closest would keep its starting 1000 and the check below would pass with
    // nothing measured.
    EXPECT_GT(swings, 0);
    EXPECT_GT(closest, FigureRig::k_HeadRadii.y) << "metres from the middle of his head";
}

TEST_F(BattingPractice, StandingOnTheMarkerAgainDuringTheWalkChangesNothing) {
    std::vector<Day3Baseball::eStateProgression> steps;
    Day3Baseball::OnStateProgressionUpdated.Subscribe(
        [&](Day3Baseball&, Day3Baseball::eStateProgression i_Step) { steps.push_back(i_Step); });
    ASSERT_TRUE(
        m_Player.PlayUntil([] { return level().StateProgression() == Day3Baseball::eStateProgression::GotoMiniGame; }));
    TriggerGameObject& trigger = *level().m_BaseballMarker->Trigger();
    SceneObject& player = level().m_PlayerData.CharacterPlayerRun->Object();
    // The event is raised by hand, first with false and then with true, as if he had left the
    // marker and stepped on it again while the walk is under way.
    trigger.OnTriggerUpdated.Raise(trigger, false, player);
    trigger.OnTriggerUpdated.Raise(trigger, true, player);
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::StartHint; }));
    // The whole list is compared, so a second start would fail the test by adding another
    // GotoMiniGame.
    EXPECT_EQ(steps,
              (std::vector{Day3Baseball::eStateProgression::GotoMiniGame, Day3Baseball::eStateProgression::MiniGame}));
    EXPECT_EQ(level().State(), MiniGameBase::eState::Idle);
}

// The open yard's pieces, on the level's round: a marker's screen, and what a marker does after the round.

TEST_F(BattingPractice, ARoundThatAMarkerStartedIsLedByTheOpenYardsScreen) {
    // The raised event is what sets this round apart from the level's own, where the first test
    // finds this screen closed.
    MarkerDay6::OnStarted.Raise(part());
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == eStep::StartHint; }));
    m_Game.Run(0.5f);
    Screen_YardBaseballV2& screen = *MenuManager::Instance().GetMenuScreen<Screen_YardBaseballV2>();
    ASSERT_TRUE(screen.IsOpen());
    ASSERT_TRUE(screen.m_AimHintData.Root->Object().IsActiveSelf());
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(screen.m_AimHintData.Button->Object())));
    EXPECT_EQ(part().StateProgression(), eStep::CloseStartHint);

    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::AnimationToAim; }));
    for (const char* rival : {"RivalLeft", "RivalRight", "RivalFar"}) {
        swingAt(target(rival));
        waitForPitch();
    }
    EXPECT_FALSE(screen.IsOpen());
}

// Calls the completed controller directly with each result, so no target has to be hit. Marker,
// ring and controller are built by hand and wired to the level's round and camera before the call.
TEST_F(BattingPractice, AfterAMarkersRoundTheBatIsPutBackAndThePlayerWalksOn) {
    using eCompletedType = MiniGamePartBase::eCompletedType;
    for (const eCompletedType result : {eCompletedType::Victory, eCompletedType::FailGameplay}) {
        SCOPED_TRACE(int(result));
        reachAim();
        SceneObject& root = level().Object();
        auto& marker = root.AddChild("YardMarker").Add<MarkerDay6>();
        marker.m_Marker = AddMarker(root, "YardMarkerRing", {-5, 0, -4});
        marker.m_MiniGame = part();
        auto& controller = root.AddChild("Completed").Add<BaseballCompletedController>();
        controller.m_Baseball = part();
        controller.m_UniversalMainCameraController = level().m_UniversalMainCameraController;
        controller.m_FailData = {.TimeFailUi = 1, .FailText = "NOT YOUR PAL!"};
        PlayerMoveController& mover = *level().m_PlayerData.PlayerMoveController;
        const BaseballBat& bat = *part().BaseballBat();
        // The bat belongs directly under the round's object, so finding this as its parent again
        // means that it has been put back.
        const SceneObject* stand = &part().Object();

        controller.MiniGameCompleted(marker, part(), mover, result);
        if (result == eCompletedType::Victory) {
            m_Game.Run(0.6f);
            EXPECT_FALSE(Visible("ClaimPlain"));
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
        } else {
            auto& failure = *MenuManager::Instance().GetMenuScreen<Screen_MiniGameYellowFailEffect>();
            EXPECT_TRUE(failure.IsOpen());
            EXPECT_EQ(failure.m_Text->Text(), "NOT YOUR PAL!");
        }
        const Animator& batter = level().m_PlayerData.CharacterPlayerRun->Animator();
        ASSERT_TRUE(m_Game.RunUntil([&] { return !batter.GetBool("Baseball"); }, 8));
        EXPECT_TRUE(mover.InputWorks());
        m_Game.Run(0.5f);
        EXPECT_EQ(bat.Object().Parent(), stand);
        // The next result needs a fresh level. The references taken in this pass belong to the old
        // scene, which is why they are declared inside the loop.
        m_Game.Relaunch();
        LevelCase{GameConstants::eMiniGameType::YardBaseball}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }
}

} // namespace
} // namespace Cellblock

#include "minigame/markers/GreenMiniGameController.h"

namespace Cellblock {
namespace {

// The eighth day's round, played where it stands in the free-run yard behind the mission's green marker.

class FreeRunBatting : public testing::Test {
protected:
    void SetUp() override {
        m_Case.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    static Baseball* round() { return Scene::Find<Baseball>(); }
    // The round can be missing from the scene while the player is on his way, so the pointer is
    // tested before its state is read.
    static bool reached(eStep i_Step) { return round() && round()->StateProgression() == i_Step; }
    static Screen_YardBaseballV2& screen() { return *MenuManager::Instance().GetMenuScreen<Screen_YardBaseballV2>(); }

    const LevelCase& m_Case = FreeRunCaseOf(GameConstants::eMiniGameType::YardBaseball); // before the game's own
    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(FreeRunBatting, TheGreenMarkersRoundIsLedByTheOpenYardsScreenAndItsWinEndsTheLevel) {
    ASSERT_TRUE(m_Player.PlayUntil([] { return reached(eStep::StartHint); }));
    m_Game.Run(0.5f);
    ASSERT_TRUE(screen().IsOpen());
    EXPECT_TRUE(screen().m_AimHintData.Root->Object().IsActiveInHierarchy());
    const int level = CurrentLevel();
    ASSERT_TRUE(m_Player.WinLevel());
    EXPECT_EQ(CurrentLevel(), level + 1);
    EXPECT_FALSE(screen().IsOpen());
}

TEST_F(FreeRunBatting, ARetryStartsBesideTheMarkerAndWalksOntoThePlateByItself) {
    // Where he stands as the green game takes him over: on its marker, and then two frames into the retry.
    std::vector<float> fromMarker;
    // The event passes a MiniGameBase, so the cast picks out the green game and only that adds a
    // distance. Two entries are expected, one from the first start and one from the retry, which
    // makes index 1 below the retry.
    MiniGameBase::OnMiniGameStart.Subscribe([&fromMarker](MiniGameBase& i_Game) {
        if (const auto* green = dynamic_cast<GreenMiniGameController*>(&i_Game))
            fromMarker.push_back(
                Distance(green->m_PlayerMoveController->Object().Position(), green->m_Marker->Object().Position()));
    });
    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([&fromMarker] { return fromMarker.size() == 2; }));
    EXPECT_LT(fromMarker[1], 2.f);
    ASSERT_TRUE(m_Game.RunUntil([] { return reached(eStep::StartHint); }, 8)) << "no touch is needed to get there";
    m_Game.Run(0.5f);
    EXPECT_TRUE(screen().IsOpen());
}

} // namespace
} // namespace Cellblock
