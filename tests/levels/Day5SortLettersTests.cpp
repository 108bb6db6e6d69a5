/*
 * Tests the letter-sorting chore, from the building of the pile to the endings at the desk and
 * from a marker. Most tests rebuild the pile with chosen marks through playWith, raise swipes
 * directly on the input event, and then follow the letters from the pile to the table or the
 * shredder. The pile's list runs from the bottom up, so its last element is the letter that the
 * next swipe sorts. A swipe changes the lists at once, while the letters need game time to fly, so
 * tests run some frames before they check positions.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TrailAnimator.h"
#include "minigames/chores/sortletters/Day05SortLetters.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/LetterSpawner.h"
#include "minigames/chores/sortletters/Screen_SortLetters.h"
#include "minigames/chores/sortletters/Shredder.h"
#include "minigames/chores/sortletters/SortLetterTable.h"
#include "minigames/chores/sortletters/SortLetters.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/input/ButtonJoystickSwipe.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {
namespace {

using ePart = SortLetters::eStateProgression;
using eStep = Day05SortLetters::eStateProgression;
using eState = MiniGameBase::eState;

const Vec2 k_Right{1, 0}, k_Left{-1, 0}, k_Up{0, 1}, k_Down{0, -1};

Day05SortLetters& level() {
    return *Scene::Find<Day05SortLetters>();
}
SortLetters& part() {
    return *level().m_SortLetterData.SortLetters;
}
// The pile must not be empty here, as back() on an empty vector is undefined.
Letter& top() {
    return *part().m_Letters.back();
}
/// The pile's marks from the top down.
std::string marks() {
    std::string marks;
    for (auto letter = part().m_Letters.rbegin(); letter != part().m_Letters.rend(); ++letter)
        marks += (*letter)->IsRedMark() ? 'R' : 'c';
    return marks;
}
// Skips the touch handling, so several swipes can fall between two frames. Only the test of the
// slanted stroke goes through a real finger.
void swipe(Vec2 i_Direction) {
    ButtonJoystickSwipe::OnSwipe.Raise(i_Direction);
}

class TheMailRoom : public testing::Test {
protected:
    void SetUp() override {
        m_Case.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }
    /// The pile rebuilt with these marks from the top down, and the part at play.
    void playWith(const std::string& i_Marks) {
        // The count must be set before ReInit, which builds the pile from it. The marks come
        // after, since ReInit draws its own; they are written from the top, so letter i goes to
        // place size - 1 - i: in "cccR" the R, at i = 3, lands at place 0, the bottom.
        part().m_SpawnData.SpawnCount = int(i_Marks.size());
        part().ReInit();
        for (std::size_t i = 0; i < i_Marks.size(); ++i)
            part().m_Letters[i_Marks.size() - 1 - i]->SetIsRedMark(i_Marks[i] == 'R');
        ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::MiniGame; }));
    }

    LevelCase m_Case = LevelCaseOf(GameConstants::eMiniGameType::Day5SortLetters);
    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(TheMailRoom, ThePileTakesItsRunsFromTheTopDownStartingClean) {
    struct Case {
        RangeIntValue Simple, Red;
        int Count;
        std::string Marks;
    };
    // Clean and red runs alternate until the count is reached, and the last run is cut short. With
    // runs of 2 and 3 and a count of 9, cc RRR cc uses up 7, so only 2 of the next 3 reds fit.
    const Case cases[] = {
        {RangeIntValue(2), RangeIntValue(3), 9, "ccRRRccRR"},
        {RangeIntValue(0), RangeIntValue(-1), 5, "cRcRc"}, // a draw of 1 or less still covers one letter
        {RangeIntValue(4), RangeIntValue(1), 3, "ccc"},
        {RangeIntValue(1), RangeIntValue(1), 0, ""},
    };
    for (const Case& test : cases) {
        part().m_SpawnData.SimpleRange = test.Simple;
        part().m_SpawnData.RedRange = test.Red;
        part().m_SpawnData.SpawnCount = test.Count;
        part().ReInit();
        EXPECT_EQ(marks(), test.Marks);
        float height = 0;
        for (const Ref<Letter>& letter : part().m_Letters) height += letter->Height();
        const LetterSpawner& pile = *part().m_LetterSpawner;
        // The root is lowered by the summed height of the pile, so an empty one must leave it at
        // 0. That check holds for the case of no letters too; the ones below need a top and a
        // bottom letter.
        EXPECT_NEAR(pile.m_TopRoot->LocalPosition().y, -height, 1e-5f);
        if (test.Count == 0) continue;
        // Stacked from the bottom, so that the top stays where the feeder holds it.
        EXPECT_NEAR(top().Object().Position().y + top().Height(), pile.Object().Position().y, 1e-4f);
        EXPECT_NEAR(part().m_Letters.front()->Object().Position().y, pile.LetterRoot->Position().y, 1e-4f);
    }
}

TEST_F(TheMailRoom, ARightSwipeShredsRedAnyOtherKeepsCleanAndAWrongOneLeavesTheLetter) {
    playWith("cRcRc");
    const SortLetterTable& table = *part().m_SortLetterTable;
    swipe(k_Right);
    EXPECT_EQ(marks(), "cRcRc") << "a clean letter is not shredded";
    swipe(k_Up);
    EXPECT_EQ(marks(), "RcRc") << "an upward swipe keeps it, as a left one does";
    ASSERT_EQ(table.m_Letters.size(), 1u);
    swipe(k_Left);
    swipe(k_Down);
    EXPECT_EQ(marks(), "RcRc") << "a red letter is not kept";
    // Taken before the swipe, because the swipe removes the letter from the pile and top() would
    // then give the one beneath it.
    Letter& red = top();
    swipe(k_Right);
    EXPECT_TRUE(red.LeftTrail->Object().IsActiveSelf()) << "the red one flies to the right behind its left trail";
    EXPECT_FALSE(red.RightTrail->Object().IsActiveSelf());
    swipe(k_Down);
    EXPECT_EQ(marks(), "Rc");
    EXPECT_EQ(part().StateProgression(), ePart::MiniGame);

    // Time enough for the letters to land; until then their positions and parents are still those
    // of the flight.
    m_Game.Run(1.5f);
    const SceneObject& path = *part().m_Shredder->m_LetterRemoveData.Path;
    EXPECT_EQ(red.Object().Parent(), part().m_Shredder->m_LetterParent.Get());
    EXPECT_NEAR(Distance(red.Object().Position(), path.Child(path.ChildCount() - 1).Position()), 0, 1e-3f);
    EXPECT_FALSE(red.LeftTrail->Object().IsActiveSelf()) << "the trail fades once it lands";
    // The first letter kept is on top of the second, and the stack has risen by both.
    const SceneObject& stack = *table.m_LettersRoot;
    ASSERT_EQ(table.m_Letters.size(), 2u);
    const Letter &first = *table.m_Letters[0], &second = *table.m_Letters[1];
    EXPECT_EQ(first.Object().Parent(), &stack);
    // The newest letter rests at the end of the path and the older one is lifted by its height.
    // With heights of 0.01 and 0.02 the stack stands 0.03 up, and the first letter lies 0.02 above
    // the second.
    EXPECT_NEAR(first.Object().Position().y - second.Object().Position().y, second.Height(), 1e-4f);
    EXPECT_NEAR(stack.LocalPosition().y, first.Height() + second.Height(), 1e-4f);
    EXPECT_NEAR(second.Object().Position().y, table.m_Path->Child(table.m_Path->ChildCount() - 1).Position().y, 1e-4f);
    float left = 0;
    for (const Ref<Letter>& letter : part().m_Letters) left += letter->Height();
    EXPECT_NEAR(part().m_LetterSpawner->m_TopRoot->LocalPosition().y, -left, 1e-4f);
}

TEST_F(TheMailRoom, TheLastLetterWinsWhileTheOthersStillFly) {
    playWith("cRRc");
    // All four are sorted without a frame in between, so none has landed when the part is checked
    // for completion.
    for (const Vec2& direction : {k_Left, k_Right, k_Right, k_Left}) swipe(direction);
    EXPECT_EQ(part().StateProgression(), ePart::Completed);
    EXPECT_TRUE(part().m_Shredder->m_Animator->GetBool(Shredder::k_DestroyPapers));
    swipe(k_Left); // nothing is left, and the play is over
    EXPECT_EQ(part().m_SortLetterTable->m_Letters.size(), 2u);
    // The wins come in stages: the part completes with the last swipe, the level's own progression
    // follows, and its State stays Idle for a while before it turns to Completed.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::Completed; }, 2));
    EXPECT_EQ(level().State(), eState::Idle);
    EXPECT_EQ(part().m_LetterSpawner->LetterRoot->ChildCount(), 0) << "every letter has left the pile";
    EXPECT_EQ(part().m_Shredder->m_LetterParent->ChildCount(), 2);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }, 3));
}

TEST_F(TheMailRoom, AnEmptyPileIsLostOnlyWhenTimeRunsOutAndTheGuardsBurstIn) {
    playWith("");
    swipe(k_Left);
    swipe(k_Right);
    EXPECT_EQ(part().StateProgression(), ePart::MiniGame);
    HackFailAnimation& guards = *level().m_FailGO;
    EXPECT_FALSE(guards.Object().IsActiveSelf());
    // This clock counts up towards m_Time, so 0.2 s before the end is set by subtracting. The part
    // is lost only after the limit has been passed.
    part().m_TimeNow = part().m_Time - 0.2f;
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == ePart::Completed; }, 1));
    EXPECT_GT(part().m_TimeNow, part().m_Time);
    ASSERT_TRUE(m_Game.RunUntil([&] { return guards.Object().IsActiveSelf(); }, 2));
    EXPECT_EQ(CameraRoot::Instance().LastCameraAnimationName, level().m_CamerasData.Fail->Object().Name());
    // The guards are already in view, yet the level has not failed: the loss is reported only
    // after they have had time to burst in.
    EXPECT_EQ(level().State(), eState::Idle);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }, 4));
    for (const HackFailAnimation::GuardData& guard : guards.m_GuardDatas)
        EXPECT_TRUE(guard.CharacterController->Animator().GetBool("Angry"));
    for (const Ref<Animator>& door : guards.m_Doors) EXPECT_TRUE(door->GetBool("IsOpen"));
}

TEST_F(TheMailRoom, ASlantedStrokeSortsOneLetter) {
    playWith("cccc");
    // The rise is measured by the width of 0.4 of the screen, the same distance as the run across,
    // so the stroke slants at 45 degrees. Counting it as two keeping swipes would leave "cc".
    const Vec2 from = ScreenAt(0.3f, 0.3f), to = ScreenAt(0.7f, 0.3f) + Vec2(0, ScreenAt(0.4f, 0).x);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Drag(to, from)));
    m_Game.Run(0.2f);
    EXPECT_EQ(marks(), "ccc");
}

/// Another pile, as a marker that replays the chore builds one, starts on an empty table.
TEST_F(TheMailRoom, AnotherPileStartsOnAnEmptyTable) {
    // The red letter at the bottom keeps the pile from running out, so the three kept letters do
    // not end the play before the rebuild.
    playWith("cccR");
    for (int i = 0; i < 3; ++i) swipe(k_Left);
    m_Game.Run(1.5f);
    part().ReInit();
    m_Game.Step();
    const SortLetterTable& table = *part().m_SortLetterTable;
    EXPECT_TRUE(table.m_Letters.empty());
    // The new pile has drawn its own marks, and a left swipe moves only a clean letter.
    top().SetIsRedMark(false);
    swipe(k_Left);
    m_Game.Run(1.5f);
    ASSERT_EQ(table.m_Letters.size(), 1u);
    EXPECT_NEAR(table.m_Letters[0]->Object().Position().y,
                table.m_Path->Child(table.m_Path->ChildCount() - 1).Position().y, 1e-4f)
        << "it lands on the tray, not on the stack that was cleared away";
}

TEST_F(TheMailRoom, TheClockShowsTheSecondsLeftRoundedAndWarnsOnceAtTen) {
    playWith("cRc");
    Screen_SortLetters& screen = *Scene::Find<Screen_SortLetters>();
    Screen_SortLetters::TimerScreenData& timer = screen.m_TimerScreenData;
    EXPECT_TRUE(timer.Root->Object().IsActiveSelf());
    EXPECT_FALSE(timer.WasDangerAnimation);
    struct Case {
        float Elapsed;
        const char* Shown;
        bool IsWarned;
    };
    // The rows share one screen, so their order matters. Of 45 s, 32.5 leaves 12.5 and 31.5 leaves
    // 13.5, shown as 12 and 14: halves go to the even number. 34.6 leaves 10.4, which rounds to 10
    // and sets the warning; 34.4 then shows 11 but the warning stays set. 46 is a second past the
    // end and shows 1, without a sign.
    const Case cases[] = {
        {32.5f, "12", false}, {31.5f, "14", false}, {34.6f, "10", true}, {34.4f, "11", true}, {46.f, "1", true}};
    for (const Case& test : cases) {
        SortLetters::OnTimeUpdated.Raise(test.Elapsed, 45);
        EXPECT_EQ(timer.Text->Text()->Text(), test.Shown) << test.Elapsed;
        EXPECT_EQ(timer.WasDangerAnimation, test.IsWarned) << test.Elapsed;
    }
    screen.Open();
    EXPECT_FALSE(timer.WasDangerAnimation) << "each opening warns afresh";
}

/// The mail room as a marker in the free run launches it.
class TheMailRoomFromAMarker : public testing::TestWithParam<eGameLoadType> {
protected:
    void SetUp() override {
        // The day must exist before Configure reaches into its first mission, and both come before
        // Launch so that the level starts with the load type under test.
        m_Game.SetDays({{GameConstants::eMiniGameType::Day5SortLetters}});
        m_Game.Configure(
            [](GameConfig& io_Config) { io_Config.Levels.m_Days[0].m_Missions[0].GameLoadType = GetParam(); });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::Day5SortLetters));
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

// Both kinds start and end differently. Yellow goes straight to the camera animation and, when
// lost, shows the fail screen while the level stays Idle; green waits for him to walk to the
// marker and fails the level itself, with its progression still at MiniGame. In neither do the
// guards turn angry.
TEST_P(TheMailRoomFromAMarker, EndsAsTheMarkerWantsWithoutTheGuards) {
    const bool isYellow = GetParam() == eGameLoadType::YellowMarker;
    if (isYellow) {
        EXPECT_EQ(part().StateProgression(), ePart::AnimationCamera) << "two frames in, with no walk to the desk";
    } else {
        EXPECT_EQ(level().m_SortLetterData.Marker->Object().Parent(), &level().Object());
        EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
        EXPECT_EQ(part().StateProgression(), ePart::WaitStart);
    }
    // Has the scripted player lose on purpose, so that the part completes through a loss and not a
    // win.
    m_Player.TriesToLose = true;
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::Completed; }));
    if (isYellow) {
        ASSERT_TRUE(m_Game.RunUntil([] { return Visible("Screen_MiniGameYellowFailEffect"); }, 2));
        EXPECT_EQ(level().State(), eState::Idle) << "the marker's end sequence ends the level";
    } else {
        ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }, 2));
        EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    }
    for (const HackFailAnimation::GuardData& guard : level().m_FailGO->m_GuardDatas)
        EXPECT_FALSE(guard.CharacterController->Animator().GetBool("Angry"));
}

INSTANTIATE_TEST_SUITE_P(, TheMailRoomFromAMarker,
                         testing::Values(eGameLoadType::YellowMarker, eGameLoadType::GreenMarker),
                         [](const testing::TestParamInfo<eGameLoadType>& i_Info) {
                             // These words become the ends of the test names, which must be
                             // unique. Whatever is not yellow is called Green, so a third load
                             // type would need a name of its own.
                             return i_Info.param == eGameLoadType::YellowMarker ? "Yellow" : "Green";
                         });

} // namespace
} // namespace Cellblock
