/*
 * Plays the walk-in gym of the free-run jail, from changing at the lockers through an exercise to
 * leaving by the door. The gym's state drives the checks: it waits for the player, changes him,
 * lets him walk, hands over to an exercise and takes him back. Markers, outfit and door must
 * follow that state at every step. The fixture launches the level, counts completed exercises and
 * can put the player straight onto a marker, while the tests about walking steer him there with
 * the finger instead.
 */
#include "content/sets/FreeRunJail.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/characters/SkinSimple.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDoorway.h"
#include "minigames/yard/gym/GymFreeWalkController.h"
#include "minigames/yard/gym/GymMiniGameBase.h"
#include "minigames/yard/gym/GymStartSequence.h"
#include "minigames/yard/gym/Treadmill.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eStep = GymFreeWalkController::eStateProgression;

/// The open gym of the free-run jail, on the smoking mission's walk, with the player put down where a test wants him.
class OpenGym : public testing::Test {
protected:
    // The level must be reached before the tests run, as the helpers below look up objects in its
    // scene. The half second lets the markers settle.
    void SetUp() override {
        m_Case.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        m_Game.Run(0.5f);
        GymFreeWalkController::OnGymCompleted.Subscribe([this](GymFreeWalkController&) { ++m_Completed; });
    }

    // Found anew at each call, which keeps the helper usable after a test has restarted the game
    // and the scene has been built again.
    static GymFreeWalkController& gym() { return *Scene::Find<GymFreeWalkController>(); }
    /// Where the room stands in the jail, which its places are measured from.
    static Vec3 room() { return gym().Object().Parent()->Position(); }
    static PlayerMoveController& mover() { return *Scene::Find<PlayerMoveController>(); }
    /// The outfit that the player's skin shows.
    static std::string skin() {
        const auto* skin = dynamic_cast<const SkinSimple*>(mover().CharacterPlayerRun().Skin().Get());
        // An outfit counts as worn when the first of its objects is switched on. Outfits without
        // objects are passed over, and the name stays empty if none is worn.
        for (const SkinSimple::SkinData& outfit : skin->m_SkinDatas)
            if (!outfit.m_GameObjects.empty() && outfit.m_GameObjects.front()->IsActiveSelf()) return outfit.Name;
        return "";
    }
    static bool isShown(const Ref<Marker>& i_Marker) { return i_Marker->Object().IsActiveInHierarchy(); }
    static Marker& lockers() { return *gym().m_LockerData.MarkerData.Marker; }
    static Marker& treadmillMarker() { return *gym().m_MiniGames.front().MarkerData.Marker; }
    // The cast is unchecked and holds only as long as the treadmill is the first exercise in the
    // gym's list, which treadmillMarker relies on as well.
    static Treadmill& treadmill() { return static_cast<Treadmill&>(*gym().m_MiniGames.front().MiniGame); }

    void stepOn(const Marker& i_Marker) {
        // Sets him down without a walk, so he cannot touch other markers on the way. Two frames
        // then let the marker notice him.
        mover().Object().SetPosition(i_Marker.Object().Position());
        m_Game.Step(2);
    }
    /// Puts him in the gym, and changes him at the lockers.
    void changeIn() {
        // An ASSERT in here ends only this helper and not the test that called it, so the test
        // goes on to its own checks after a failure.
        stepOn(lockers());
        ASSERT_EQ(gym().StateProgression(), eStep::LockerToGym);
        ASSERT_TRUE(m_Game.RunUntil([] { return gym().StateProgression() == eStep::WalkInGym; }));
        // The exercises' markers need a moment to appear after the change.
        m_Game.Run(0.5f);
    }

    const LevelCase& m_Case = FreeRunCaseOf(eKind::DangerousSmoking); // before the harness's application
    GameHarness m_Game;
    // Takes the harness, so it has to stay below it: members are initialised in the order of their
    // declaration.
    Player m_Player{m_Game};
    // Counts the gym's completions, so a test can also notice an exercise that is reported twice.
    int m_Completed = 0;
};

TEST_F(OpenGym, TheLockersChangeHimInAndShutTheDoorThenOutAgainAndOpenIt) {
    // Kept before the change, to show later that he gets back the very clothes he came in.
    const std::string everyday = skin();
    EXPECT_FALSE(isShown(treadmillMarker())) << "the machines wait for the gym wear";
    // He stands on a marker that is not shown, which must leave the gym waiting.
    stepOn(treadmillMarker());
    EXPECT_EQ(gym().StateProgression(), eStep::WaitPlayer);

    stepOn(lockers());
    // Tried in the middle of the change. The gym and the machine are both checked, since either
    // could react on its own.
    stepOn(treadmillMarker());
    EXPECT_EQ(gym().StateProgression(), eStep::LockerToGym) << "no exercise while he changes";
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::WaitStart);
    ASSERT_TRUE(m_Game.RunUntil([] { return gym().StateProgression() == eStep::WalkInGym; }));
    EXPECT_EQ(skin(), gym().PlayerGymSkinName());
    EXPECT_FALSE(gym().m_Door->GetBool("Open"));
    EXPECT_TRUE(mover().InputWorks());
    m_Game.Run(0.5f);
    for (const auto& exercise : gym().m_MiniGames) EXPECT_TRUE(isShown(exercise.MarkerData.Marker));

    // The lockers' marker comes back once he has walked out of its zone, and takes him back to his own clothes.
    EXPECT_FALSE(isShown(lockers()));
    // The end of the last exercise's exit path serves as a place away from the lockers.
    mover().Object().SetPosition(gym().m_MiniGames.back().ExitPath->Children().back()->Position());
    ASSERT_TRUE(m_Game.RunUntil([] { return isShown(lockers()); }));
    stepOn(lockers());
    // The same marker works both ways: the gym's state decides whether it changes him in or out.
    EXPECT_EQ(gym().StateProgression(), eStep::LockerToWaitPlayer);
    ASSERT_TRUE(m_Game.RunUntil([] { return gym().StateProgression() == eStep::WaitPlayer; }));
    EXPECT_EQ(skin(), everyday);
    EXPECT_TRUE(gym().m_Door->GetBool("Open"));
    m_Game.Run(0.5f);
    for (const auto& exercise : gym().m_MiniGames) EXPECT_FALSE(isShown(exercise.MarkerData.Marker));
}

// In the gym the yellow arrow leads out of it alone, and not also through its wall to the yard's gate.
TEST_F(OpenGym, InTheGymOnlyItsWayOutHasAnArrowAndTheYardsGateHasItsOwnBackOutside) {
    // The object is kept in hand because it has to be examined while it is switched off.
    const SceneObject& gate = *Scene::FindByName("YardGateTarget");
    ASSERT_TRUE(gate.IsActiveInHierarchy());
    mover().Object().SetPosition(Scene::FindByName("InTheGym")->Position());
    m_Game.Run(0.5f);
    EXPECT_FALSE(gate.IsActiveInHierarchy());
    // Back outside the gym the arrow must return by itself, so hiding it cannot be final.
    mover().Object().SetPosition(FreeRunJail::k_Kitchen.InFront + Vec3(-1, 0, 2));
    m_Game.Run(0.5f);
    EXPECT_TRUE(gate.IsActiveInHierarchy());
}

TEST_F(OpenGym, ADeclinedQuestionWalksHimOffTheMachineAtOnceAndLeavesTheGymReady) {
    changeIn();
    // Remembered so that a declined exercise can be shown to add no strength.
    const int buff = StorageManager::Instance().BuffLevel();
    stepOn(treadmillMarker());
    EXPECT_EQ(gym().StateProgression(), eStep::MiniGame);
    m_Game.Run(0.3f);
    EXPECT_FALSE(isShown(lockers()));
    ASSERT_TRUE(
        m_Game.RunUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Question; }));
    m_Game.Run(0.3f);
    m_Game.Tap("No");
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Completed == 1; }));
    EXPECT_FALSE(mover().CharacterPlayerRun().Animator().GetBool("Victory"));

    ASSERT_TRUE(m_Game.RunUntil([] { return gym().StateProgression() == eStep::WalkInGym; }));
    // If the machine were still busy when he is free to walk, stepping on its marker again would
    // find it not ready.
    EXPECT_EQ(treadmill().StateProgression(), Treadmill::eStateProgression::WaitStart)
        << "the walk off outlasts the exercise's return to waiting";
    // A walk that ended on a marker would start another exercise within this second.
    m_Game.Run(1);
    EXPECT_EQ(gym().StateProgression(), eStep::WalkInGym) << "the walk ends off every marker";
    EXPECT_TRUE(isShown(treadmillMarker()));
    EXPECT_TRUE(mover().InputWorks());
    EXPECT_EQ(StorageManager::Instance().BuffLevel(), buff);
    // Still one: the refusal is reported once, and not again when the walk off ends.
    EXPECT_EQ(m_Completed, 1);

    stepOn(treadmillMarker());
    EXPECT_EQ(gym().StateProgression(), eStep::MiniGame) << "and the exercise can be done again";
}

TEST_F(OpenGym, AWonExerciseMakesHimCheerAndTheFansClapBeforeTheWalkOff) {
    changeIn();
    const int buff = StorageManager::Instance().BuffLevel();
    bool isWon = false;
    // The exercise's own event tells a win from a refusal, while the gym's event, counted by the
    // fixture, carries no result.
    GymMiniGameBase::OnGymCompleted.Subscribe([&isWon](GymMiniGameBase&, bool i_IsVictory) { isWon = i_IsVictory; });
    stepOn(treadmillMarker());
    ASSERT_TRUE(
        m_Game.RunUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Question; }));
    m_Game.Run(0.3f);
    m_Game.Tap("Yes");
    ASSERT_TRUE(
        m_Game.RunUntil([] { return treadmill().StateProgression() == Treadmill::eStateProgression::Tutorial; }));
    m_Game.Run(0.3f);
    m_Game.Tap("GotIt");
    // Runs in the band: up to its middle, then a short press whenever the belt slows to its lower part.
    while (!isWon && treadmill().StateProgression() == Treadmill::eStateProgression::MiniGame) {
        const float velocity = treadmill().Velocity();
        // He lets the belt slow to 0.74 before pressing again, which keeps him near 0.8 instead of
        // pressing on every frame.
        if (velocity < 0.74f) {
            // Reckons with a gain of 1.5 per second: from 0.5 it holds for 0.3 / 1.5 = 0.2 s. From
            // 0.73 that would be under 0.05 s, so the shortest press of 0.1 s is used.
            const float seconds = std::max(0.1f, (0.8f - velocity) / 1.5f);
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(ScreenAt(0.5f, 0.6f), seconds)));
        }
        m_Game.Step();
    }
    // The loop also ends when the exercise leaves its playing state without a win, so the win has
    // to be confirmed here.
    ASSERT_TRUE(isWon);
    m_Game.Step(3);
    // The win is called out, with what it did to his strength, until the exercise's screen goes.
    const SceneObject* result = Scene::FindByName("Result");
    ASSERT_TRUE(result);
    std::vector<std::string> texts;
    for (const Label* label : result->GetAllInChildren<Label>()) texts.push_back(label->Text());
    const int top = GameConfig::Instance().Settings.Buff.LevelCount;
    // Follows the strength he had before the run. With 2 of 5 the line reads (3/5); at 5 of 5
    // nothing can be added, and it says that the top is reached.
    const std::string gain = buff < top ? fmt::format("+1 STRENGTH  ({}/{})", buff + 1, top)
                                        : fmt::format("STRENGTH AT THE TOP  ({}/{})", top, top);
    EXPECT_THAT(texts, testing::ElementsAre("RUN DONE!", gain));
    std::vector<std::string> lines;
    for (const Label* label : Scene::FindAll<Label>()) lines.push_back(label->Text());
    EXPECT_THAT(lines, testing::Contains("Done! Great run!")) << "the speed line no longer asks for a run that is over";
    for (const CharacterGymCrowd* fan : Scene::FindAll<CharacterGymCrowd>())
        EXPECT_EQ(fan->m_Controller->Animator().StateName(), "Claps") << fan->Object().Name();
    // The stored strength obeys the same ceiling as the text: one more, but not above the top
    // level.
    EXPECT_EQ(StorageManager::Instance().BuffLevel(),
              std::min(buff + 1, GameConfig::Instance().Settings.Buff.LevelCount));

    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Completed == 1; }));
    // The result's screen must be gone by the time the gym reports completion, as the cheer starts
    // then.
    EXPECT_FALSE(Scene::FindByName("Result"));
    EXPECT_TRUE(mover().CharacterPlayerRun().Animator().GetBool("Victory"));
    // Stops 0.2 s short of the cheer's length, to show that the walk off does not cut it short.
    m_Game.Run(gym().m_VictoryAnimationTime - 0.2f);
    EXPECT_EQ(gym().StateProgression(), eStep::MiniGame) << "he cheers first";
    ASSERT_TRUE(m_Game.RunUntil([] { return gym().StateProgression() == eStep::WalkInGym; }));
    EXPECT_FALSE(mover().CharacterPlayerRun().Animator().GetBool("Victory"));
}

TEST_F(OpenGym, BackInTheGymAfterTheWorkoutHeWearsItsClothesBehindTheShutDoorWithOnlyTheLockersOpen) {
    // The stage and the entrance are static and outlive the scene, so they are set before
    // ResetGame builds the next one.
    FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::Jail;
    FreeRunV2::s_PlayerEnterPosition = FreeRunV2::ePlayerEnterPosition::JailGym;
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
    ASSERT_TRUE(m_Game.RunUntil([] {
        // While the game restarts there may be no gym at all. The pointer is checked here because
        // the gym() helper would dereference nothing.
        const auto* gym = Scene::Find<GymFreeWalkController>();
        return gym && gym->StateProgression() == eStep::WalkInGym;
    }));
    m_Game.Run(0.5f);
    EXPECT_EQ(skin(), gym().PlayerGymSkinName());
    EXPECT_FALSE(gym().m_Door->GetBool("Open"));
    EXPECT_TRUE(isShown(lockers()));
    // The clothes and the door match those after a change at the lockers, but there the exercises
    // open and here they stay closed.
    for (const auto& exercise : gym().m_MiniGames) EXPECT_FALSE(isShown(exercise.MarkerData.Marker));
    EXPECT_TRUE(mover().InputWorks());
}

TEST_F(OpenGym, OnceChangedHeWalksTheFloorWithoutChangingAgainUntilHeStepsOnTheLockersRing) {
    changeIn();
    // From the lockers to the mats and the bag, and back by the south wall and past the lockers to the door.
    for (const Vec3& place :
         {Vec3(-0.6f, 0, 0.3f), Vec3(2.6f, 0, -0.8f), Vec3(-3.4f, 0, -1.5f), Vec3(-3.4f, 0, 5.6f)}) {
        // The places are offsets from the room. He is steered between them and not set down, so
        // the floor he crosses is tested along with the stops.
        ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), room() + place)));
        EXPECT_EQ(gym().StateProgression(), eStep::WalkInGym) << "near " << place.x << ", " << place.z;
    }
    EXPECT_EQ(skin(), gym().PlayerGymSkinName());
    EXPECT_TRUE(isShown(lockers()));
    // Shows that the lockers' ring was working all along, and that the walk had merely kept off
    // it.
    ASSERT_TRUE(m_Game.Play(WalkToMarker(m_Game.Touch(), gym().m_LockerData.MarkerData.Marker)));
    EXPECT_EQ(gym().StateProgression(), eStep::LockerToWaitPlayer);
}

TEST_F(OpenGym, TheWayOutTakesHimWhereverHisFeetAreOnItsRingAndSaysWhyItIsShutInTheGymKit) {
    const auto signShown = [] {
        // The sign may be missing altogether, which counts as not shown.
        const SceneObject* sign = gym().Object().Parent()->FindChild("ShutSign");
        return sign && sign->IsActiveInHierarchy();
    };
    const Vec3 inside = room() + Vec3(-3.2f, 0, 3.6f);
    // Beside it, beyond it, and where one stops with his body over it as the camera sees it.
    for (const Vec3& side : {Vec3(-0.8f, 0, 0), Vec3(0.8f, 0, 0), Vec3(0, 0, 0.6f), Vec3(0, 0, -1.7f)}) {
        // Each try starts from inside the gym, as the one before has taken him out.
        mover().Object().SetPosition(inside);
        m_Game.Run(0.5f);
        EXPECT_FALSE(signShown());
        const MarkerDoorway* out = nullptr;
        for (const MarkerDoorway* door : Scene::FindAll<MarkerDoorway>())
            if (door->m_FarSide->Position().x < 100) out = door;
        ASSERT_TRUE(out && isShown(out->m_Marker));
        // He is put beside the marker's middle by up to 1.7 units, farther on the side where his
        // body covers the ring in the camera's view.
        mover().Object().SetPosition(out->m_Marker->Object().Position() + side);
        // An x below 100 means he is out in the jail. The same bound picks the doorway above by
        // where its far side lies.
        EXPECT_TRUE(m_Game.RunUntil([] { return mover().Object().Position().x < 100; }, 4))
            << "standing at " << side.x << ", " << side.z << " of the ring";
    }

    mover().Object().SetPosition(inside);
    m_Game.Run(0.5f);
    // Changing shuts the door, so the sign that was absent in each try above must now be up.
    changeIn();
    EXPECT_TRUE(signShown()) << "the door is shut in the gym kit, and says how to open it";
}

} // namespace
} // namespace Cellblock
