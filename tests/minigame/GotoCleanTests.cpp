/*
 * Plays one errand level from the first meeting with the guard to the exit door, on a small set
 * built in code. `buildWalk` wires the level's people, markers, door and cameras, and the fixture
 * registers it as the level's template, launches the game and waits until that level is current.
 * The test then moves the level from `WalkToGuard` through `Dialogue`, `WalkToExit` and
 * `WaitExitTrigger` to `Completed`, placing the player on markers and raising by hand the
 * animation events the level waits for. Each stage starts from what the one before left, so the
 * steps cannot be reordered.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Doors.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/gotoclean/Day04_01_GotoClean.h"
#include "minigames/chores/gotoclean/GuardGotoClean.h"
#include "support/GameHarness.h"
#include "ui/screens/Screen_MiniGameBase.h"

#include <gtest/gtest.h>

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using enum Day04_01_GotoClean::eStateProgression;

constexpr Vec3 k_AtGuard{0, 0, 3}, k_AtBucket{3, 0, 3}, k_AtExit{0, 0, -3}, k_BeyondDoor{0, 0, -6};

/// The guard 1.5 m past his marker, the bucket to the right, and the door behind the player, with the exit trigger on
/// the walk from its marker to the marker's target, clear of the marker. Camera poses are quick.
void buildWalk(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04_01_GotoClean>();
    // One metre thick and centred at y -0.5, so its top lies at y 0, the height of the points
    // above.
    i_Root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
    const auto player = AddPlayer(i_Root, {}, 0);
    level.m_PlayerData = {player.Mover, player.Character, player.Object().Add<AnimatorWeightSetter>()};

    // He stands at z 4.5 and looks back along z, so a player on the marker at z 3 faces him with a
    // yaw near 0.
    const auto guard = AddWalker<GuardGotoClean>(i_Root, "Guard", Outfits::k_Guard, k_AtGuard + Vec3(0, 0, 1.5f), 180);
    auto& bubble = guard.Object().AddChild("Bubble").Add<SimpleShowHIdeObject>();
    bubble.m_Root = bubble.Object().AddChild("Look");
    guard.Character.m_Emoji = bubble;
    level.m_GuardData = {guard.Character, guard.Mover, AddPath(i_Root, "GuardOut", {{-3, 0, 4}})};

    // The bucket lies at z 3.6, while the player's point is at z 3, which leaves it 0.6 m in front
    // of him.
    level.m_Bucket = {i_Root.AddChild("Bucket", k_AtBucket + Vec3(0, 0, 0.6f)).Add<NewParentAnimation>(),
                      AddPoint(i_Root, "ToBucket", k_AtBucket, 0)};
    level.m_GuardMarker = AddMarker(i_Root, "GuardMarker", k_AtGuard);
    level.m_ExitMarker = AddMarker(i_Root, "ExitMarker", k_AtExit);
    level.m_ExitMarker->m_Target = AddPoint(i_Root, "BeyondDoor", k_BeyondDoor, 180);
    level.m_Door = AddSwingDoor(i_Root, "Door", {0, 0, -4.5f}, 180);
    // The walk from z -3 to z -6 passes the door at -4.5 and then this box at -5.2, so the player
    // meets it without help from the test.
    level.m_ExitTrigger = AddTriggerBox(i_Root, "ExitTrigger", {0, 0, -5.2f}, {3, 2, 0.5f});

    const Shot quick{.Time = 0.2f};
    level.m_UniversalMainCameraController = AddCameraZones(i_Root, quick);
    AddCameraZone(*level.m_UniversalMainCameraController, "Exam", quick, nullptr, true);
    level.m_CamerasData = {AddCameraPose(i_Root, "Dialogue", quick), AddCameraPose(i_Root, "Exit", quick)};
    // Must stay above the 0.3 s that the test runs after `TakeObject`, or its check that input is
    // still off would come too late.
    level.m_DelayToStartWalkToExit = 0.5f;
    level.m_DelayToCompleted = 0.3f;
}

class GotoClean : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, which matters because `level()`
    // dereferences its search result unchecked.
    void SetUp() override {
        m_Game.SetDays({{eKind::Day4GotoClean, eKind::Day4GotoClean}}).SetTemplate(eKind::Day4GotoClean, buildWalk);
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::Day4GotoClean));
    }

    static Day04_01_GotoClean& level() { return *Scene::Find<Day04_01_GotoClean>(); }
    static CharacterPlayerRun& player() { return *level().m_PlayerData.CharacterPlayerRun; }
    static bool inputWorks() { return level().m_PlayerData.PlayerMoveController->InputWorks(); }
    // Places the player directly instead of walking him, then gives the level 0.3 s to notice.
    void stepOnto(Vec3 i_Point) {
        player().Object().SetPosition(i_Point);
        m_Game.Run(0.3f);
    }

    GameHarness m_Game;
};

TEST_F(GotoClean, TheGuardPointsOnlyUntilHisClipSaysSoAndTheBucketGoesOutOfTheDoorInHand) {
    EXPECT_FALSE(level().m_ExitMarker->Object().IsActiveSelf());
    EXPECT_TRUE(inputWorks());
    stepOnto(k_AtExit);
    EXPECT_EQ(level().StateProgression(), WalkToGuard) << "the way out is not open before the bucket";

    stepOnto(k_AtGuard);
    EXPECT_EQ(level().StateProgression(), Dialogue);
    EXPECT_FALSE(inputWorks());
    GuardGotoClean& guard = *level().m_GuardData.GuardGotoClean;
    ASSERT_TRUE(m_Game.RunUntil([&] { return guard.m_Emoji->m_Root->IsActiveSelf(); })) << "his bubble shows";
    // The remainder maps a yaw just below a full turn to a small negative one: 359 becomes -1 and
    // passes the tolerance of 2.
    const float yaw = ToEuler(player().Object().Rotation()).y;
    EXPECT_NEAR(std::remainder(yaw, 360.f), 0, 2) << "he faces the guard";
    m_Game.Run(2);
    EXPECT_LT(Distance(player().Object().Position(), k_AtGuard), 0.01f) << "without the clip's event nobody moves on";

    // Stands in for the clip's own event. The `Take` trigger marks his arrival at the bucket, and
    // the stage is still `Dialogue` until the bucket is in hand and the delay is over.
    guard.AnimationEvent("PoiningFinished");
    ASSERT_TRUE(m_Game.RunUntil([] { return player().Animator().IsTriggerSet("Take"); }));
    EXPECT_LT(Distance(player().Object().Position(), k_AtBucket), 0.05f);
    EXPECT_EQ(level().StateProgression(), Dialogue);

    player().AnimationEvent("TakeObject");
    m_Game.Run(0.3f);
    EXPECT_EQ(level().m_Bucket.Root->Object().Parent(), player().Skin()->HandLeftBucket.Get());
    EXPECT_FALSE(inputWorks()) << "not before the delay";
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == WalkToExit; }));
    EXPECT_TRUE(inputWorks());
    EXPECT_TRUE(level().m_ExitMarker->Object().IsActiveSelf());

    stepOnto(k_AtExit);
    EXPECT_EQ(level().StateProgression(), WaitExitTrigger);
    EXPECT_FALSE(inputWorks());
    EXPECT_TRUE(level().m_Door->GetBool("IsOpen"));
    EXPECT_FALSE(level().m_UniversalMainCameraController->IsWork);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Completed; }))
        << "the walk to the marker's target crosses the exit trigger";
    EXPECT_EQ(level().StateProgression(), Completed);
}

} // namespace
} // namespace Cellblock
