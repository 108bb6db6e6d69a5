/*
 * Plays the gym level from launch to completion and checks the treadmill, the barbell, the
 * strength buff and the camera along the way. The fixture launches the level and records two
 * streams of outcomes: the gym-wide completion event as text in m_Heard, and the callback of a
 * directly started treadmill run in m_Results. Tests then drive the game either by exact touches
 * or through a simulated player who plays until a condition holds. The buff lives in the storage
 * singleton, so tests read it first and compare against that, or set it themselves.
 */
#include "content/kit/FigureRig.h"
#include "content/kit/Widgets.h"
#include "content/sets/Gym.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/storage/StorageManager.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/GymScreens.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/gym/Screen_GymStrength.h"
#include "minigames/yard/gym/Treadmill.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eType = MiniGamePartBase::eCompletedType;

class InTheGym : public testing::Test {
protected:
    // The subscription comes after the level is reached, so m_Heard holds only what is completed
    // from then on. Each completion appends a word, which lets one string comparison check both
    // the order and the number of outcomes: three wins read "won, won, won, ".
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::GymTreadmill}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        GymMiniGameBase::OnGymCompleted.Subscribe(
            [this](GymMiniGameBase&, bool i_IsVictory) { m_Heard += i_IsVictory ? "won, " : "lost, "; });
    }

    static MiniGameGym& level() { return *Scene::Find<MiniGameGym>(); }
    static Treadmill& treadmill() { return *level().m_Treadmill; }
    static int buff() { return StorageManager::Instance().BuffLevel(); }

    /// Starts the treadmill as the hub's gym does, behind its question, and waits for the question.
    void startPaidRun() {
        // The treadmill is started directly here, so the marker on the floor is switched off first
        // and the callback below becomes the way its result reaches the test.
        level().m_Marker->Object().SetActive(false);
        treadmill().StartMiniGame(level().m_CharacterPlayerGymTreadmill, level().m_PlayerMoveController, false,
                                  [this](MiniGamePartBase&, eType i_Type) { m_Results.push_back(i_Type); });
        ASSERT_TRUE(
            m_Game.RunUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Question; }));
        // The state turns to Question before the test taps anything; half a second more passes so
        // that the buttons are not tapped on the very first frame.
        m_Game.Run(0.5f);
    }

    // One unbroken touch, played to its end before the call returns, so the speed a test reads
    // afterwards is the speed at the end of the hold.
    void hold(float i_Seconds) { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(ScreenAt(0.5f, 0.6f), i_Seconds))); }

    GameHarness m_Game;
    Player m_Player{m_Game};
    std::string m_Heard;
    std::vector<eType> m_Results;
};

TEST_F(InTheGym, ANoToTheQuestionEndsTheRunOnceAndNothingAfterItCounts) {
    treadmill().m_DelayToFailV1 = 3; // the question stays up meanwhile
    startPaidRun();
    const int before = buff();
    // The event is raised by hand while the question is still up, and it must leave the state
    // alone.
    Screen_Treadmill::OnTutorialCompleted.Raise(*Scene::Find<Screen_Treadmill>());
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::Question) << "the tutorial is not up yet";

    // Only the first No may count. The second No and the Yes arrive when the run is already over,
    // and the single entries in m_Results and m_Heard below show that neither ends nor revives it.
    m_Game.Tap("No");
    m_Game.Tap("No");
    m_Game.Tap("Yes");
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::GameOver);
    // The callback comes after the fail delay, so the test waits for it and then runs another
    // second, in which a repeated result would show up.
    ASSERT_TRUE(m_Game.RunUntil([this] { return !m_Results.empty(); }));
    m_Game.Run(1);
    EXPECT_FALSE(Visible("Question"));
    EXPECT_EQ(m_Results, std::vector{eType::FailRV});
    EXPECT_EQ(m_Heard, "lost, ");
    EXPECT_EQ(buff(), before);
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::WaitStart);
}

TEST_F(InTheGym, TheTreadmillIsWonByPulsingNotByHoldingAndRaisesTheBuffOnce) {
    ASSERT_TRUE(
        m_Player.PlayUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Tutorial; }));
    const int before = buff();
    m_Game.Run(k_TimeToNotice); // the card takes no press until it has been seen
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.6f))));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    ASSERT_TRUE(
        m_Game.RunUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::MiniGame; }));
    EXPECT_FALSE(treadmill().IsInput()) << "the press that closed the tutorial";

    // Eight seconds of steady pressing carries the speed past 0.95, beyond the good band, and the
    // run must not be won up there.
    hold(8);
    EXPECT_GT(treadmill().Velocity(), 0.95f);
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::MiniGame) << "never in the band";

    // From here the simulated player takes over the same run and pulses the touch, which brings
    // the speed back into the band and wins.
    ASSERT_TRUE(
        m_Player.PlayUntil([] { return treadmill().StateProgression() != Treadmill::eStateProgression::MiniGame; }));
    EXPECT_EQ(m_Heard, "won, ");
    EXPECT_EQ(buff(), before + 1);
    // The body takes a moment to grow. The blend shape is a percentage of the buff's progression,
    // so a progression of 0.5 would have to show as 50.
    m_Game.Run(0.4f);
    EXPECT_NEAR(level().m_CharacterPlayerGymTreadmill->Skin()->BuffBlendShape(),
                GameConfig::Instance().Settings.Buff.LevelProgression() * 100, 0.01f);
}

TEST_F(InTheGym, OnePlayGrowsThreeLevelsUpToTheTopAndTheMarkerCountsOnce) {
    // Three wins follow from two levels below the top, so the last one has nowhere to go. With a
    // LevelCount of 5 the buff would run 3, 4, 5 and stay at 5.
    StorageManager::Instance().SetBuffLevel(GameConfig::Instance().Settings.Buff.LevelCount - 2);
    int sequences = 0;
    MiniGameGym::OnStateProgressionUpdated.Subscribe([&](MiniGameGym&, MiniGameGym::eStateProgression i_Step) {
        sequences += i_Step == MiniGameGym::eStateProgression::AnimationMarker;
    });
    ASSERT_TRUE(
        m_Player.PlayUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Tutorial; }));
    // Standing the player on the marker while the treadmill is already in use must not start the
    // marker's sequence a second time; the count is checked at the end.
    level().m_PlayerMoveController->Object().SetPosition(level().m_Marker->Object().Position());
    m_Game.Run(0.5f);

    // The badge is sampled at the moment the event fires, not after the level has ended, and a
    // missing badge leaves this false.
    bool isLit = false;
    MiniGameGym::OnAllCompleted.Subscribe([&] { // after the screen has heard it
        const Ref<Animator> badge = Scene::Find<Screen_GymStrength>()->m_BuffAnimator;
        isLit = badge && badge->GetBool(Screen_GymStrength::k_Active);
    });
    ASSERT_TRUE(m_Player.EndLevel());
    EXPECT_TRUE(isLit) << "the strength badge when the gym is done";
    EXPECT_EQ(level().State(), MiniGameBase::eState::Completed);
    EXPECT_EQ(m_Heard, "won, won, won, ");
    EXPECT_EQ(sequences, 1);
    EXPECT_EQ(buff(), GameConfig::Instance().Settings.Buff.LevelCount);
    EXPECT_EQ(level().m_CharacterPlayerGymTreadmill->Animator().GetInteger("BarbellIndex"), GymBarbell::k_NoStep);
}

/// The runner on the speed bar stands at its fill's tip: short of the green zone while he is slow, in it while his
/// speed is good.
TEST_F(InTheGym, TheSpeedBarsRunnerFallsShortOfTheGreenWhenSlowAndStandsInItAtAGoodSpeed) {
    ASSERT_TRUE(
        m_Player.PlayUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::MiniGame; }));
    // Both lambdas look the widgets up again on each call, so they give the current screen
    // position and not one remembered from the start.
    const auto runnerX = [] { return RectTransform::Of(*Scene::FindByName("Runner")).ScreenRect().Center().x; };
    const auto green = [] { return RectTransform::Of(*Scene::FindByName("GoodRange")).ScreenRect(); };
    m_Game.Run(0.5f);
    ASSERT_FALSE(treadmill().IsGoodVelocity());
    EXPECT_LT(runnerX(), green().Min.x);
    Finger& finger = m_Game.Touch();
    ASSERT_TRUE(m_Game.Play(finger.Press(ScreenAt(0.5f, 0.6f))));
    ASSERT_TRUE(m_Game.RunUntil([] { return treadmill().IsGoodVelocity(); }));
    // The wait ends on the frame in which the speed turns good; one more frame lets the bar catch
    // up, and the bounds below leave a slack of 2 on either side.
    m_Game.Step();
    EXPECT_GE(runnerX(), green().Min.x - 2);
    EXPECT_LE(runnerX(), green().Max.x + 2);
    // The press was played on its own, so the finger stays down until it is lifted here.
    ASSERT_TRUE(m_Game.Play(finger.Release()));
}

/// Through the lifts the bar lies across his chest, through both fists, and never over his face.
TEST_F(InTheGym, TheBarIsPressedFromTheChestInBothFists) {
    const GymBarbell& barbell = *level().m_GymBarbell;
    ASSERT_TRUE(
        m_Player.PlayUntil([&] { return barbell.StateProgression() == GymBarbell::eStateProgression::MiniGame; }));
    const Animator& body = level().m_CharacterPlayerGymTreadmill->Animator();
    const SceneObject& bar = *Scene::FindByName("Bar");
    const SceneObject& hands = *level().m_CharacterPlayerGymTreadmill->Skin()->Barbell;
    // The lifts can be measured only once the bar hangs on the skin's own barbell point, because
    // until then it does not move with his hands.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return bar.Parent() == &hands; }));
    // Takes away the part of the offset that runs along the bar and measures the rest. For a bar
    // along z through the origin, the point (0.03, 0.04, 5) loses the 5 and is 0.05 away.
    const auto offBar = [&](Vec3 i_Point) { // metres from the bar's axis
        const Vec3 along = bar.Forward() * Dot(i_Point - bar.Position(), bar.Forward());
        return Length(i_Point - bar.Position() - along);
    };
    // Six samples 0.3 s apart cover different heights of the lift, and playing between them keeps
    // the lifts going.
    for (int look = 0; look < 6; ++look) {
        const float then = Time::Now() + 0.3f;
        ASSERT_TRUE(m_Player.PlayUntil([&] { return Time::Now() >= then; }));
        const Vec3 hips = body.Bone(eBone::Hips)->Position(), neck = body.Bone(eBone::Head)->Position();
        // He lies on his back, so the line from hips to head is flattened to the floor. Against
        // this unit vector a dot product below 0.1 means within about 6 degrees of a right angle.
        const Vec3 spine = Normalized(WithY(neck - hips, 0));
        EXPECT_LT(std::abs(Dot(bar.Forward(), spine)), 0.1f) << "the bar runs across him";
        // How far along the body the bar is, as a fraction: 0 at the hips, 1 at the head. A bar
        // 0.3 m along a body line of 0.6 m gives 0.5.
        const float ahead = Dot(WithY(bar.Position() - hips, 0), spine) / Length(WithY(neck - hips, 0));
        EXPECT_GT(ahead, 0.2f) << "over his chest, not his belly";
        EXPECT_LT(ahead, 0.8f) << "over his chest, not his face";
        for (const eBone hand : {eBone::LeftHand, eBone::RightHand})
            EXPECT_LT(offBar(body.Bone(hand)->Position()), FigureRig::k_HandRadius * 1.6f) << "in each fist";
    }
}

// The opening view shows the lockers' side of the gym; wherever else he walks, the camera goes with him.
TEST_F(InTheGym, ThePlayerStaysInViewWhereverHeWalksBeforeTheLockers) {
    m_Game.Tap("StartHint");
    ASSERT_TRUE(m_Game.RunUntil([] { return SteerablePlayer() != nullptr; }));
    SceneObject& player = level().m_PlayerMoveController->Object();
    // The goals are walked one after another, each from where the last one ended, so the camera
    // has to follow across the room and back.
    for (const Vec3& goal : {Vec3(4.5f, 0, -2.5f), Vec3(-4.5f, 0, -2.5f), Vec3(4.5f, 0, 2.5f), Gym::k_Entrance}) {
        ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), goal, 0.6f)));
        m_Game.Run(1.2f); // the camera's move
        // The point checked is 1 m above his position, about the middle of his body and not his
        // feet.
        EXPECT_TRUE(IsOnScreen(ScreenPointOf(player.Position() + Vec3(0, 1, 0))))
            << "at (" << player.Position().x << ", " << player.Position().z << ")";
    }
    // None of this walking may have set off the level's next step.
    EXPECT_EQ(level().StateProgression(), MiniGameGym::eStateProgression::GotoMarker);
}

} // namespace
} // namespace Cellblock
