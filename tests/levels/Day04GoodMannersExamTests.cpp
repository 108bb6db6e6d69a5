/*
 * Plays the Day04GoodMannersExam level through the game harness and checks how the exam starts,
 * how it is lost and retried, what the camera shows at the desk, and what the hint line says. The
 * level and the Exam inside it each move through steps of their own, both enums named
 * eStateProgression, so the tests wait first on one and then on the other. The fixture has the
 * level launched and reached, with exam starts being counted, before a test body runs. The view
 * test builds a harness for each window size instead of using the fixture.
 */
#include "content/sets/CellBlock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/exam/Day04GoodMannersExam.h"
#include "minigames/chores/exam/Exam.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {
namespace {

using eStep = Day04GoodMannersExam::eStateProgression;

class TheExam : public testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the bodies may take the level
    // as reached.
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::Day04GoodMannersExam}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        // The exam is found through the scene, so this has to follow ReachLevel. The comparison
        // adds 1 for AnimationToTutorial and 0 for any other step.
        Exam::OnStateProgressionUpdated.Subscribe(exam(), [this](Exam&, Exam::eStateProgression i_Step) {
            m_Starts += i_Step == Exam::eStateProgression::AnimationToTutorial;
        });
    }

    // Searched for on each call, so that after a retry the tests speak of the level now in the
    // scene. The result is dereferenced unchecked: a level must be there.
    static Day04GoodMannersExam& level() { return *Scene::Find<Day04GoodMannersExam>(); }
    static Exam& exam() { return *level().m_GoodMannersExamData.Exam; }

    GameHarness m_Game;
    // Takes m_Game by reference, so it must stay declared after it: members are built in this
    // order and destroyed in the reverse one.
    Player m_Player{m_Game};
    int m_Starts = 0;
};

TEST_F(TheExam, TheMarkerStartsTheExamOnceAndAFailKeepsTheLevelAtTheDesk) {
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame; }));
    EXPECT_FALSE(level().m_Camera->IsWork);
    TriggerGameObject& marker = *level().m_GoodMannersExamData.Marker->Trigger();
    SceneObject& player = level().m_PlayerData.CharacterPlayerRun->Object();
    // The level has already come to its MiniGame step. Raising the marker's event again, with
    // false and then true, must not bring a second AnimationToTutorial, so m_Starts stays at 1.
    marker.OnTriggerUpdated.Raise(marker, false, player);
    marker.OnTriggerUpdated.Raise(marker, true, player);
    ASSERT_TRUE(m_Player.PlayUntil([] { return exam().StateProgression() == Exam::eStateProgression::MiniGame; }));
    EXPECT_EQ(m_Starts, 1);

    m_Player.TriesToLose = true;
    // Completed means that the exam is over, lost as well as won; the level's own state tells that
    // the loss has not been counted yet.
    ASSERT_TRUE(m_Player.PlayUntil([] { return exam().StateProgression() == Exam::eStateProgression::Completed; }));
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    EXPECT_EQ(level().State(), MiniGameBase::eState::Playing) << "the fail waits for its delay";
}

TEST_F(TheExam, ARetryStartsAtTheDeskWithTheExamsCamera) {
    m_Player.TriesToLose = true;
    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<Day04GoodMannersExam>(); }));
    m_Game.Step(2);
    // The room is a flat rectangle, so its y is compared with the world's z.
    EXPECT_GT(Camera::Main()->Object().Position().z, CellBlock::k_GuardRoom.Min.y)
        << "the view by the desk is from inside the classroom, not from the hallway behind it";
    EXPECT_FALSE(level().m_GoodMannersExamData.Marker->Object().IsActiveSelf());
    EXPECT_FALSE(level().m_PlayerData.PlayerMoveController->InputWorks());
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::MiniGame; }, 1)) << "with no walk";
    ASSERT_TRUE(m_Game.RunUntil([] { return exam().StateProgression() == Exam::eStateProgression::Tutorial; }));
    // Inactive objects are searched too, because a closed screen may be switched off, and then the
    // assertion below would fail for the very state that is wanted.
    const SceneObject* walking = Scene::FindByName("Screen_SimpleMove", eSearch::IncludeInactive);
    ASSERT_TRUE(walking);
    EXPECT_FALSE(walking->Get<Screen_SimpleMove>()->IsOpen()) << "no walk, so no stick and no \"Drag to move\"";
    m_Player.TriesToLose = false;
    ASSERT_TRUE(m_Player.WinLevel());
}

// The view at the desk sees only the classroom, to the bottom of a tall screen, and him in it on a common one.
TEST(TheExamsView, AtTheDeskShowsNoHallwayBelowTheRoomAndHimAboveTheBottom) {
    for (const IVec2& window : {IVec2(432, 1008), IVec2(540, 960)}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
        GameHarness game({.WindowSize = window});
        LevelCase{GameConstants::eMiniGameType::Day04GoodMannersExam}.Launch(game);
        Player player(game);
        ASSERT_TRUE(player.ReachLevel());
        const auto& level = *Scene::Find<Day04GoodMannersExam>();
        const Exam& exam = *level.m_GoodMannersExamData.Exam;
        ASSERT_TRUE(player.PlayUntil([&] { return exam.StateProgression() == Exam::eStateProgression::MiniGame; }));
        game.Run(1.5f);
        const Camera& camera = *Camera::Main();
        for (const float x : {0.f, 1.f}) {
            // x of 0 and of the full width at height 0 are the two bottom corners of the picture.
            const Ray ray = camera.ScreenPointToRay({x * float(window.x), 0});
            // A ray that does not descend meets no floor ahead, and a level one would make the
            // next line divide by zero.
            ASSERT_LT(ray.Direction.y, 0);
            // Solves for height 0 along the ray. From a height of 3 with a Direction.y of -0.5 the
            // quotient is -6, so the point lies 6 directions ahead of the origin.
            const float floorZ = (ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y)).z;
            EXPECT_GT(floorZ, CellBlock::k_GuardRoom.Min.y) << "the bottom of the picture is the classroom's floor";
        }
        const Vec3 head = level.m_PlayerData.CharacterPlayerRun->Object().Position() + Vec3(0, 1.3f, 0);
        EXPECT_GT(camera.WorldToViewportPoint(head).y, 0.12f) << "above the banner at the bottom";
    }
}

TEST_F(TheExam, TheLineWarnsOfEachPassOfHerGazeWellBeforeItReachesHim) {
    ASSERT_TRUE(m_Player.PlayUntil([] { return exam().StateProgression() == Exam::eStateProgression::MiniGame; }));
    const SceneObject* hints = Scene::FindByName("CopyHints");
    ASSERT_TRUE(hints);
    const Label& line = *hints->GetInChildren<Label>();
    const auto says = [&line](const char* i_Words) { return line.Text().find(i_Words) != std::string::npos; };
    const float frame = m_Game.Options().FrameTime;
    // Zero is a possible time of a first look, so -1 stands for none yet.
    float warned = 0, firstSeen = -1;
    int passes = 0;
    bool wasSeen = false;
    for (float time = 0; time < 20; time += frame) {
        m_Game.Step();
        const bool isSeen = exam().m_TeacherData.HaveTrigger;
        // Counts a pass on the frame where she starts to see him, however long it lasts. At this
        // point warned still holds the warning up to the frame before; with frames of 0.02 s, 0.8
        // s takes about 40 warned frames in a row.
        if (isSeen && !wasSeen) {
            ++passes;
            if (firstSeen < 0) firstSeen = time;
            EXPECT_GE(warned, 0.8f) << "seconds of warning before pass " << passes << " at " << time << " s";
        }
        wasSeen = isSeen;
        const bool isWarning = says("turning your way") || says("sees you");
        // One frame without a warning sets the sum back to zero, so broken warnings do not add up.
        warned = isWarning ? warned + frame : 0;
        EXPECT_TRUE(isWarning || (!isSeen && says("hold to copy"))) << "at " << time << " s: " << line.Text();
    }
    EXPECT_GE(passes, 3);
    // Without any pass firstSeen is still -1, and this fails too.
    EXPECT_GT(firstSeen, 2.5f) << "seconds to copy before her first look";
}

} // namespace
} // namespace Cellblock
