/*
 * Plays the break-in puzzle by puzzle and then the walk out, and checks what wrong input costs and
 * how the levels end. The free functions look up the level, its part and its timer in the current
 * scene at each call, so they work only after a launch. The scripted player plays on to the puzzle
 * a test wants; the test then takes over with its own touches and reads the live objects. The
 * clock runs on during those touches, so a cost is compared with a tolerance or with the elapsed
 * time taken out.
 */
#include "engine/animation/Animator.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/hackpc/Day05HackExit.h"
#include "minigames/stealth/hackpc/Day05HackPC.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"
#include "minigames/stealth/hackpc/HackPCDeleteFiles.h"
#include "minigames/stealth/hackpc/HackPCDeleteFilesParts.h"
#include "minigames/stealth/hackpc/HackPCFindFolder.h"
#include "minigames/stealth/hackpc/HackPCMiniGameEnablePC.h"
#include "minigames/stealth/hackpc/HackPCMiniGameSquareAmount.h"
#include "minigames/stealth/hackpc/HackPCTapMatch.h"
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"
#include "minigames/stealth/hackpc/HackPCTimer.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eState = MiniGameBase::eState;
using ePart = HackPC::eStateProgression;

Day05HackPC& level() {
    return *Scene::Find<Day05HackPC>();
}
HackPC& part() {
    return *level().m_HackPCData.HackPC;
}
HackPCTimer& timer() {
    return *part().m_TimerData.HackPCTimer;
}
// Finds a puzzle by its dynamic type, so that a test need not know its place in the list. If two
// matched, the first would be returned; if none does, it throws rather than dereference nothing.
template <class T>
T& puzzle() {
    for (const Ref<HackPCMiniGameBase>& game : part().m_MiniGames)
        if (auto* found = dynamic_cast<T*>(game.Get())) return *found;
    throw std::logic_error("no such puzzle");
}
// True only while T is the puzzle in play and its object is shown. The state and the index are
// tested first, since a negative index cast to std::size_t would read far outside the list.
template <class T>
bool isPlaying() {
    const int index = part().m_MiniGameIndex;
    return part().StateProgression() == ePart::MiniGames && index >= 0 &&
           part().m_MiniGames[std::size_t(index)].Get() == &puzzle<T>() && puzzle<T>().Object().IsActiveInHierarchy();
}
Vec2 pointOf(const SceneObject& i_Object) {
    return ScreenPointOf(i_Object.Position());
}

/// The break-in, played by the scripted player up to the puzzle that a test looks at, at 20 frames a second.
class TheBreakIn : public testing::Test {
protected:
    void SetUp() override {
        m_Case.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    LevelCase m_Case = LevelCaseOf(GameConstants::eMiniGameType::Day5HackPC);
    // Declared before the player, which is constructed from it: members are built in the order of
    // their declaration.
    GameHarness m_Game{{.FrameTime = 0.05f}};
    Player m_Player{m_Game};
};

TEST_F(TheBreakIn, AWrongAnswerWithTwoSecondsLeftLeavesATenthAndTheAlarmFollowsAtTwentyFramesASecond) {
    ASSERT_TRUE(m_Player.PlayUntil(isPlaying<HackPCTapMatch>));
    HackPCTapMatch& match = puzzle<HackPCTapMatch>();
    const HackPCTapMatch::MatchPairData& pair = match.m_MatchPairDatas.front();
    // Waits until the column's answer differs from its pair's result, since a tap while they agree
    // would not be a wrong answer.
    ASSERT_TRUE(m_Game.RunUntil([&] { return pair.Column->Answer() != pair.Result->Num(); }));
    timer().m_TimeNow = 2;
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenAt(0.5f, 0.35f))));
    // An upper bound and not an exact value, because the clock may run on in the frames that the
    // tap itself takes.
    EXPECT_LE(timer().m_TimeNow, 0.1f);
    EXPECT_EQ(part().StateProgression(), ePart::Completed) << "frames of 0.05 s use the tenth up exactly";

    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }));
    EXPECT_TRUE(puzzle<HackPCMiniGameEnablePC>().Object().IsActiveSelf()) << "the desktop stays";
    // Starts at 1 because the desktop, checked above, holds place 0 and is the one puzzle expected
    // to stay active.
    for (std::size_t i = 1; i < part().m_MiniGames.size(); ++i)
        EXPECT_FALSE(part().m_MiniGames[i]->Object().IsActiveSelf()) << i;
    EXPECT_TRUE(timer().m_Activated->IsActiveSelf());
    EXPECT_FALSE(timer().m_Top->IsActiveSelf());
    for (const HackFailAnimation::GuardData& guard : level().m_FailGO->m_GuardDatas)
        EXPECT_TRUE(guard.CharacterController->Animator().GetBool("Angry"));
}

TEST_F(TheBreakIn, TheFifthNumberCountsTheSquaresAndEachWrongOneCostsOnceAndGoesRed) {
    ASSERT_TRUE(m_Player.PlayUntil(isPlaying<HackPCMiniGameSquareAmount>));
    HackPCMiniGameSquareAmount& squares = puzzle<HackPCMiniGameSquareAmount>();
    ASSERT_GE(squares.m_HackPCButtons.size(), 5u);
    EXPECT_EQ(squares.m_HackPCButtons[4]->Text(), "5");
    HackPCButton& wrong = *squares.m_HackPCButtons[1];
    // Taps the same wrong button twice. The clock also falls while the finger is down, and the
    // tolerance of 0.3 s allows for six frames of 0.05 s: a tap of four frames would read 3.2 the
    // first time and 0.2 the second.
    for (const bool isFirst : {true, false}) {
        const float before = timer().m_TimeNow;
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(pointOf(wrong.Object()))));
        const float cost = before - timer().m_TimeNow;
        EXPECT_NEAR(cost, isFirst ? 3.f : 0.f, 0.3f) << (isFirst ? "the first tap" : "the second tap");
    }
    EXPECT_FALSE(wrong.IsWork);
    EXPECT_EQ(wrong.BG().Name(), squares.m_WrongButtonBG.Name());

    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(pointOf(squares.m_HackPCButtons[4]->Object()))));
    EXPECT_EQ(squares.m_StateProgression, HackPCMiniGameSquareAmount::eStateProgression::Completed);
    ASSERT_TRUE(m_Game.RunUntil(isPlaying<HackPCTapMatch>));
    EXPECT_FALSE(level().m_Exit.Marker->Object().IsActiveSelf()) << "the way out is the next level's";
}

TEST_F(TheBreakIn, AWrongFileInTheBinCostsTimeAndTheLastMarkedOneWinsWhateverIsLeft) {
    ASSERT_TRUE(m_Player.PlayUntil(isPlaying<HackPCDeleteFiles>));
    HackPCDeleteFiles& files = puzzle<HackPCDeleteFiles>();
    ASSERT_TRUE(m_Game.RunUntil([&] { return !files.m_DragGOs.empty(); })) << "the files are marked at its first frame";
    const Vec2 bin = pointOf(files.m_Trash->Object());
    // Carries a file to the bin and rests there for 0.2 s before letting go. A failed ASSERT in
    // here leaves only the lambda, so the test itself would go on.
    const auto drag = [&](DragGameObjectFile& i_File) {
        Finger& finger = m_Game.Touch();
        ASSERT_TRUE(m_Game.Play(finger.Press(pointOf(i_File.Object()))));
        ASSERT_TRUE(m_Game.Play(finger.MoveTo(bin, 0.8f)));
        m_Game.Run(0.2f);
        ASSERT_TRUE(m_Game.Play(finger.Release()));
    };
    std::vector<DragGameObjectFile*> marked, plain;
    for (const Ref<DragGameObjectFile>& file : files.m_DragGOs)
        (file->IsNeedToDelete() ? marked : plain).push_back(file.Get());
    ASSERT_GE(marked.size(), 1u);
    // Two are needed because the first is binned and the last must still be in place at the end;
    // with one they would be the same file.
    ASSERT_GE(plain.size(), 2u);

    // The clock and the game time are read together, so that the drag's own length cancels out. If
    // the drag took 1.2 s and the clock fell by 4.2, the cost left over is 3.
    const float before = timer().m_TimeNow, start = Time::Now();
    drag(*plain.front());
    EXPECT_NEAR(before - timer().m_TimeNow - (Time::Now() - start), 3.f, 0.01f) << "beyond the time the drag took";
    EXPECT_FALSE(plain.front()->IsWork) << "it goes all the same";
    for (DragGameObjectFile* file : marked) drag(*file);
    EXPECT_EQ(files.m_StateProgression, HackPCDeleteFiles::eStateProgression::Completed);
    EXPECT_TRUE(plain.back()->IsWork);
}

TEST_F(TheBreakIn, AFolderIsTakenByAShortStillTapAndNotByAPressThatLingers) {
    ASSERT_TRUE(m_Player.PlayUntil(isPlaying<HackPCFindFolder>));
    const GameHorizontalScrollView& view = *puzzle<HackPCFindFolder>().m_GameHorizontalScrollView;
    const SceneObject& first = view.Objects.front()->Object();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(pointOf(first), 0.3f)));
    const SceneObject* good = nullptr;
    // The cast is unchecked and relies on this view holding nothing but folders. The search also
    // proves that there is a folder to win with before the player is asked to find it.
    for (const Ref<GameHorizontalScrollObjectBase>& item : view.Objects)
        if (static_cast<ScrollObjectFolder&>(*item).IsGoodFolder()) good = &item->Object();
    ASSERT_TRUE(good);
    EXPECT_FALSE(&first == good) << "the wanted folder lies further along";
    EXPECT_TRUE(view.InputWorks()) << "a long press is no tap";
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(pointOf(first))));
    EXPECT_TRUE(view.InputWorks()) << "another colour costs time and is no win";
    // The view stops taking input once the right folder is chosen, so this is the sign that the
    // player has found it.
    ASSERT_TRUE(m_Player.PlayUntil([&] { return !view.InputWorks(); }));
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }));
    EXPECT_GT(timer().m_TimeNow, 0);
    EXPECT_FALSE(timer().IsWork) << "the clock stops at the win";
}

TEST(TheWalkOut, TheOuterDoorOpensAndTheViewStaysAsHeStepsOnTheMarker) {
    const LevelCase walkOut = LevelCaseOf(GameConstants::eMiniGameType::Day5HacExit);
    GameHarness game;
    walkOut.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    const Day05HackExit& walk = *Scene::Find<Day05HackExit>();
    EXPECT_TRUE(walk.m_PlayerData.PlayerMoveController->InputWorks());
    EXPECT_FALSE(walk.m_Exit.Door->GetBool("IsOpen"));
    // PlayUntil returns as soon as the door is open, so the checks below see the moment before the
    // closing delay has run out. Running further frames here first could let the level complete
    // and break the last of them.
    ASSERT_TRUE(player.PlayUntil([&] { return walk.m_Exit.Door->GetBool("IsOpen"); }));
    EXPECT_EQ(CameraRoot::Instance().m_TargetType, CameraRoot::eTargetType::None);
    EXPECT_FALSE(walk.m_PlayerData.PlayerMoveController->InputWorks());
    EXPECT_NE(walk.State(), MiniGameBase::eState::Completed) << "it ends after its delay";
    ASSERT_TRUE(game.RunUntil([&] { return walk.State() == MiniGameBase::eState::Completed; }, 3));
}

} // namespace
} // namespace Cellblock
