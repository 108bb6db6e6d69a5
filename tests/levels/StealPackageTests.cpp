/*
 * Tests the warehouse claw game: the count of green boxes and its victory sequence, the claw's
 * choice of a box, the lever and carriage, and what the belts hand out. The fixture launches the
 * level and keeps the part and its carriage, and reachTutorial has the scripted player bring it to
 * the tutorial, where the tests begin. Some tests then play by touch, while others place packages
 * under the claw or raise its events directly, which avoids waiting for a suitable box. Tests that
 * drive the carriage close the tutorial first with "GotIt".
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "minigame/world/ButtonGO.h"
#include "minigames/stealth/stealpackage/ConveyorController.h"
#include "minigames/stealth/stealpackage/ConveyorLine.h"
#include "minigames/stealth/stealpackage/JoystickGO.h"
#include "minigames/stealth/stealpackage/Screen_StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachine.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"
#include "minigames/yard/RoundProgression.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/GameHarness.h"

namespace Cellblock {
namespace {

using eStep = StealPackageMiniGame::eStateProgression;

constexpr float k_PackageSideHalf = 0.27f; ///< metres: a box is over a belt within this of its middle line

/// The warehouse mission, played alone, brought to the claw game by the scripted player.
class ClawGame : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::StealPackage}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        m_Part = Scene::Find<StealPackageMiniGame>();
        m_Carriage = Scene::Find<WarehouseGrabMachine>();
        ASSERT_TRUE(m_Part && m_Carriage);
    }
    void reachTutorial() {
        ASSERT_TRUE(m_Player.PlayUntil([&] { return m_Part->StateProgression() == eStep::Tutorial; }));
        m_Game.Run(0.5f);
    }
    WarehouseGrabMachineGrabTube& claw() const { return *m_Carriage->m_WarehouseGrabMachineGrabTube; }
    ConveyorController& conveyor() const { return *Scene::Find<ConveyorController>(); }

    /// A package of that kind, built in the claw's reach, which is under it.
    StealPackageObject& packageAtClaw(bool i_IsGood, Vec3 i_Offset = {}) {
        const ConveyorController::PrefabsData& prefabs = conveyor().m_Prefabs;
        const Vec3 under = claw().Object().Position() + Vec3(0, -0.45f, 0) + i_Offset;
        return Instantiate(i_IsGood ? prefabs.GoodPackage : prefabs.BadPackage, &m_Part->Object(), Pose{under, {}});
    }
    /// Takes the carriage off its rails, over the floor before the belts where nothing passes, with the claw down, so
    /// that a grab does not move it.
    void parkOverTheFloor() {
        m_Carriage->SetEnabled(false);
        m_Carriage->m_RootMove->SetLocalPosition({-3, 0, -5.5f});
        claw().Object().SetLocalPosition(claw().m_Position);
        m_Game.Step();
    }
    // Raises the event that ends a grab, so a box counts as delivered without being lifted or
    // carried.
    void deliver(StealPackageObject& i_Package) { claw().OnGrabPackageFinished.Raise(i_Package); }
    Vec2 leverPoint() const {
        // The grip lies 0.42 above the lever's root, and it is turned into a screen point for the
        // finger to press.
        const JoystickGO& lever = *m_Part->m_Input->m_JoystickGO;
        return ScreenPointOf(lever.m_Root->Position() + Vec3(0, 0.42f, 0));
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    Ref<StealPackageMiniGame> m_Part;
    Ref<WarehouseGrabMachine> m_Carriage;
};

TEST_F(ClawGame, GreenBoxesCountUnderTheTutorialAndALatePressOfItLeavesTheCongratulationsInCharge) {
    reachTutorial();
    ASSERT_TRUE(Visible("GotIt"));
    Screen_StealPackage& screen = *Scene::Find<Screen_StealPackage>();
    ASSERT_EQ(screen.m_Icons.size(), 3u);
    const auto iconWon = [&](int i_Index) {
        // The second entry of an icon's data is the won state.
        return screen.m_Icons[size_t(i_Index)]->m_IconDatas[1].Root->IsActiveSelf();
    };

    // The wrong kind comes first: it is put away like a delivered box but must leave the count at
    // 0.
    StealPackageObject& brown = packageAtClaw(false, {2, 0, 0});
    deliver(brown);
    EXPECT_FALSE(brown.Object().IsActiveSelf());
    EXPECT_EQ(m_Part->m_GreenBoxCountNow, 0);
    std::vector<Ref<StealPackageObject>> greens;
    for (int index = 0; index < 3; ++index) {
        greens.emplace_back(packageAtClaw(true, {2, 0, 0}));
        deliver(*greens.back());
        // After box number index, the icons up to it are won and the rest are not: with index 1,
        // icons 0 and 1 are on and icon 2 is off.
        for (int icon = 0; icon < 3; ++icon) EXPECT_EQ(iconWon(icon), icon <= index) << index;
    }
    EXPECT_FALSE(greens[0]->Object().IsActiveSelf());
    EXPECT_FALSE(greens[1]->Object().IsActiveSelf());
    ASSERT_TRUE(greens[2]->Object().IsActiveSelf()) << "the last one is the one brought down and opened";
    EXPECT_EQ(m_Part->StateProgression(), eStep::Tutorial);

    // Raised before the sequence has run, so it must have no effect on the step.
    Screen_StealPackage::OnCongratsClosed.Raise();
    EXPECT_EQ(m_Part->StateProgression(), eStep::Tutorial) << "the congratulations wait for the sequence";
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Part->StateProgression() == eStep::Victory; }, 15));
    EXPECT_TRUE(greens[2]->IsOpen());
    EXPECT_TRUE(m_Part->m_VictorySequenceData.ClubCard->IsActiveSelf());
    // The card is already stored in Victory, before the congratulations are closed.
    EXPECT_EQ(Preferences::GetInt("HaveGangCard"), 1);

    // The tutorial card is still up, under the congratulations: a late press of it must not take the part out of
    // Victory.
    Screen_StealPackage::OnTutorialClosed.Raise();
    EXPECT_EQ(m_Part->StateProgression(), eStep::Victory);
    // The same closing of the congratulations now counts, because the part is in Victory. The part
    // completes at once, and the mini game around it only after a further delay.
    m_Game.Tap("Begin");
    EXPECT_EQ(m_Part->StateProgression(), eStep::Completed);
    m_Game.Run(0.5f + 1 + 0.2f);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Completed);
}

TEST_F(ClawGame, APackageDestroyedOrPutAwayInTheClawsReachIsDroppedFromItsChoice) {
    reachTutorial();
    parkOverTheFloor();
    StealPackageObject& doomed = packageAtClaw(true);
    StealPackageObject& sorted = packageAtClaw(false, {0.1f, 0, 0});
    // The claw learns of packages as the game steps, so both must be in its list before they are
    // removed, or the test would prove nothing.
    m_Game.Step(2);
    ASSERT_EQ(claw().m_Packages.size(), 2u);
    // The two ways out are tested together: one object ceases to exist, while the other lives on
    // but is inactive.
    doomed.Object().Destroy(); // as at a belt's end
    sorted.Object().SetActive(false); // as a delivered brown one
    m_Game.Step(2);

    claw().StartGrab();
    m_Game.Run(0.3f);
    EXPECT_TRUE(claw().m_Packages.empty());
    // Still able to grab, the claw takes the next package that comes into reach. A taken package
    // is recognised by its parent, which becomes the claw.
    EXPECT_TRUE(claw().m_IsCanGrab) << "nothing was taken";
    StealPackageObject& fresh = packageAtClaw(false);
    m_Game.Step(2);
    EXPECT_EQ(fresh.Object().Parent(), &claw().Object()) << "one that comes in while the claw is down is taken";
}

TEST_F(ClawGame, OfTwoPackagesAtTheSameDistanceTheOneThatCameFirstIsTaken) {
    reachTutorial();
    parkOverTheFloor();
    StealPackageObject& first = packageAtClaw(false);
    // The step between the two lets the first be noticed before the second exists. Both lie at the
    // same spot, so distance cannot decide and the order of arrival has to.
    m_Game.Step();
    StealPackageObject& second = packageAtClaw(false);
    m_Game.Step(2);
    claw().StartGrab();
    m_Game.Run(0.3f);
    EXPECT_EQ(first.Object().Parent(), &claw().Object());
    EXPECT_NE(second.Object().Parent(), &claw().Object());
}

TEST_F(ClawGame, TheLeverDrivesTheCarriageWithinItsRailsAndLetsGoWhereverTheFingerLifts) {
    reachTutorial();
    m_Game.Tap("GotIt");
    ASSERT_EQ(m_Part->StateProgression(), eStep::Play);
    JoystickGO& lever = *m_Part->m_Input->m_JoystickGO;
    const Vec2 grip = leverPoint();
    // Twice the lever's power radius further to the side than the grip's own height, so the pull
    // is well past its limit and the direction must come out as 1, not more.
    const Vec2 right = ScreenPointOf(lever.m_Root->Position() + Vec3(0.42f + 2 * lever.m_RadiusPower, 0.42f, 0));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(grip)));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(right)));
    EXPECT_NEAR(lever.m_TargetDir.x, 1, 0.01f);
    EXPECT_NEAR(lever.m_TargetDir.y, 0, 0.05f);
    // Long enough to reach the end of the rails. The carriage must then stand at MaxX itself, held
    // there although the lever is still pulled.
    m_Game.Run(4);
    EXPECT_FLOAT_EQ(m_Carriage->m_RootMove->LocalPosition().x, m_Carriage->m_MoveSidesData.MaxX);
    // Euler angles are read from 0 to 360, so a tilt of minus m_AngleMax shows up as 360 less that
    // angle: 30 degrees to the right would read as 330.
    EXPECT_NEAR(lever.m_Root->LocalEuler().z, 360 - lever.m_AngleMax, 0.5f);

    // Lifting the finger far from the lever lets it go; a grab in the corner keeps the carriage within the rails.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(ScreenAt(0.9f, 0.8f))));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    EXPECT_EQ(lever.m_TargetDir, Vec2(0));
    m_Game.Tap(ScreenPointOf(m_Part->m_Input->m_GrabButton->Object().Position()));
    EXPECT_EQ(m_Carriage->m_State, WarehouseGrabMachine::eState::Grab);
    m_Game.Run(1);
    EXPECT_EQ(m_Carriage->m_State, WarehouseGrabMachine::eState::Move);
    EXPECT_LE(m_Carriage->m_RootMove->LocalPosition().x, m_Carriage->m_MoveSidesData.MaxX);
    // The remainder brings angles just below 360 near to zero: 359.8 becomes -0.2, so a lever a
    // little to either side of upright passes.
    EXPECT_NEAR(std::remainder(lever.m_Root->LocalEuler().z, 360.f), 0, 0.5f) << "the lever eases back upright";
}

// The belts bring green boxes into the claw's reach on each belt often enough, the far one as well as the near one.
TEST_F(ClawGame, EachBeltBringsAGreenBoxWithinReachEveryFewSeconds) {
    reachTutorial();
    // The rails are taken as equal on both sides: a box is in reach while its x lies between -MaxX
    // and MaxX.
    const float reach = m_Carriage->m_MoveSidesData.MaxX;
    const std::vector<Ref<ConveyorLine>>& lines = conveyor().m_Lines;
    std::vector<float> since(lines.size()), longest(lines.size());
    for (float time = 0; time < 120; time += 0.1f) {
        // Steps of a tenth of a second, so two minutes of belt traffic take about 1200 steps.
        m_Game.StepBy(0.1f);
        for (size_t belt = 0; belt < lines.size(); ++belt) {
            const SceneObject& moving = *lines[belt]->m_RootMove;
            bool isInReach = false;
            for (const SceneObject* child : moving.Children()) {
                const auto* package = child->Get<StealPackageObject>();
                if (package && package->IsGood() && std::abs(child->Position().x) <= reach) isInReach = true;
            }
            // Counts the time since a green box was last in reach and starts again at 0 when one
            // is. The wait before the first box counts as well, since both lists start at zero.
            since[belt] = isInReach ? 0 : since[belt] + 0.1f;
            longest[belt] = std::max(longest[belt], since[belt]);
        }
    }
    for (size_t belt = 0; belt < lines.size(); ++belt) EXPECT_LT(longest[belt], 15) << "belt " << belt;
}

// The ring under the claw starts over a belt, so that the first press of the button takes a box.
TEST_F(ClawGame, TheClawStartsOverABelt) {
    reachTutorial();
    const float z = m_Carriage->m_RootMove->Position().z;
    // The belts run along x, so only the distance in z tells whether the claw is over one.
    const auto over = [z](const Ref<ConveyorLine>& i_Line) {
        return std::abs(i_Line->Object().Position().z - z) < k_PackageSideHalf;
    };
    EXPECT_TRUE(std::ranges::any_of(conveyor().m_Lines, over));
}

// A grab that comes up empty says so; one that takes a box does not.
TEST_F(ClawGame, AnEmptyGrabSaysItMissed) {
    reachTutorial();
    m_Game.Tap("GotIt");
    const auto saysMissed = [] {
        // Looks through the labels by their text and asks for activity in the hierarchy, because a
        // label under a hidden parent is not seen even if it is active itself.
        for (const Label* label : Scene::FindAll<Label>())
            if (label->Text() == "Missed!" && label->Object().IsActiveInHierarchy()) return true;
        return false;
    };
    const Vec2 button = ScreenPointOf(m_Part->m_Input->m_GrabButton->Object().Position());
    m_Carriage->m_RootMove->SetLocalPosition({0, 0, 0}); // between the belts
    m_Game.Tap(button);
    m_Game.Run(1);
    EXPECT_TRUE(saysMissed());
    // The message has to be there one second after the press and gone two and a half seconds after
    // it. This also clears it for the second half of the test.
    m_Game.Run(1.5f);
    EXPECT_FALSE(saysMissed());

    // A grab as the carriage makes it, over a box.
    parkOverTheFloor();
    packageAtClaw(false);
    m_Game.Step();
    // Parking has switched the carriage off, so the test does its part: it starts the grab, waits
    // for the carriage's own grab time and stops it.
    claw().StartGrab();
    m_Game.Run(m_Carriage->m_TimeGrab);
    claw().StopGrab();
    m_Game.Run(0.5f);
    EXPECT_FALSE(saysMissed());
}

TEST_F(ClawGame, TheBeltsHandOutNoMoreGreenBoxesThanAreStillNeeded) {
    reachTutorial();
    ConveyorController& belts = conveyor();
    // Forgets what the belts have already drawn on the way to the tutorial. With the chance at 1,
    // only the limit on green boxes can make a draw come out otherwise.
    belts.m_GreenBoxAmount = ConveyorController::k_GreenBoxAmountUnset;
    belts.m_GoodPackageNewChance = ChanceValue(1);
    const std::string green = belts.m_Prefabs.GoodPackage.Name();
    for (int index = 0; index < 3; ++index) EXPECT_EQ(belts.GetNewPackagePrefab().Name(), green) << index;
    // Three have been handed out and three are needed, so the fourth draw is another kind even at
    // a chance of 1.
    EXPECT_NE(belts.GetNewPackagePrefab().Name(), green);
    // A green box that ends its ride undelivered goes back into the supply: one more green draw is
    // allowed, and the one after it is not green again.
    belts.PackageFinished(packageAtClaw(true, {2, 0, 0}));
    EXPECT_EQ(belts.GetNewPackagePrefab().Name(), green) << "one that reached the end is laid again";
    EXPECT_NE(belts.GetNewPackagePrefab().Name(), green);
}

} // namespace
} // namespace Cellblock
