/*
 * Tries the exam in a small room built by hand, with a simulated finger that copies from the
 * neighbours for as long as it is down. Each test builds the room, starts the exam and waits for
 * the player to be seated and the tutorial closed; after that, presses and the passing of time
 * drive everything. How an exam ends comes back through the callback given at its start and is
 * collected in m_Results. The size of the teacher's sight chooses the kind of test: a huge one
 * gets the player caught, a tiny one lets him copy unseen. The second fixture adds a marker and
 * its completion controller, to play the same exam twice.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/screens/TouchAreas.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/AnimatorIK.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/exam/Exam.h"
#include "minigames/chores/exam/ExamMiniGameCompletedController.h"
#include "minigames/chores/exam/Screen_Exam.h"

namespace Cellblock {
namespace {

using eStep = Exam::eStateProgression;
using eCompletedType = MiniGamePartBase::eCompletedType;

// All on one line: the teacher sits at z = 5 and looks back towards the seat at the origin, the
// player starts 3 behind the seat, and the marker stands 6 behind it.
constexpr Vec3 k_Seat{0, 0, 0}, k_Start{0, 0, -3}, k_MarkerPlace{0, 0, -6};
// The large box is 30 across, against a distance of 5 from teacher to seat, so it holds the player
// wherever the gaze turns. The small one never touches him.
constexpr Vec3 k_LargeSight{30, 6, 30}, k_SmallSight{0.01f, 0.01f, 0.01f};

/// A desk between neighbours, and a teacher who faces it from the front. His sight either fills the room or misses
/// the player.
class ExamRoom : public EmptyStage {
protected:
    ExamRoom() {
        m_Game.AddScreen("Stick", [](SceneObject& i_Screen) { AddJoystick(i_Screen); });
    }

    /// `i_IsWork`: whether each neighbour, from left to right, is to be copied.
    void buildRoom(Vec3 i_Sight, std::vector<bool> i_IsWork = {true, true}) {
        build([&](SceneObject& i_Root) {
            auto player = AddPlayer(i_Root, k_Start);
            m_Mover = player.Mover;
            m_Player = player.Character;
            player.Object().Add<AnimatorWeightSetter>();

            m_Exam = i_Root.AddChild("Exam").Add<Exam>();
            m_Exam->m_PlayerPositionData = {.Patches = {AddPath(i_Root, "ToDesk", {{0, 0, -1}}, 0)},
                                            .Target = AddPoint(i_Root, "Seat", k_Seat),
                                            .TimeToTarget = 0.3f};
            m_Exam->m_CamerasData.MiniGame = AddCameraPose(i_Root, "Desk", {.At = k_Seat, .Time = 0.2f});
            for (size_t index = 0; index < i_IsWork.size(); ++index) {
                // Spreads the neighbours evenly from -1.5 to 1.5: two stand at -1.5 and 1.5, three
                // at -1.5, 0 and 1.5. The max keeps a single neighbour from dividing by zero and
                // puts him at -1.5. One who stands at exactly 0 counts as being on the right.
                const float x = -1.5f + 3 * float(index) / float(std::max<size_t>(1, i_IsWork.size() - 1));
                auto& neighbour = AddPerson(i_Root, "Neighbour", "PrisonerBruiser", {x, 0, 0});
                m_Exam->m_Characters.Characters.push_back({.Character = neighbour,
                                                           .ProgressionPosition = neighbour.Object(),
                                                           .IsLeft = x < 0,
                                                           .IsWork = i_IsWork[index]});
            }
            auto& teacher = AddPerson(i_Root, "Teacher", Outfits::k_Teacher, {0, 0, 5}, 180);
            Exam::TeacherData& data = m_Exam->m_TeacherData;
            data.Controller = teacher;
            data.AnimatorIK = teacher.Object().Add<AnimatorIK>();
            // Two gaze points 6 apart, each held for half a second; the gaze test's times are
            // worked out from these numbers.
            data.LookPositions = {{AddPoint(i_Root, "GazeLeft", {-3, 1, 0}), 0.5f},
                                  {AddPoint(i_Root, "GazeRight", {3, 1, 0}), 0.5f}};
            data.LookPositionTarget = AddPoint(i_Root, "Gaze", {});
            SceneObject& sight = teacher.Object().AddChild("Sight");
            sight.SetLayer(Layers::k_IgnoreRays);
            sight.Add<BoxCollider>(i_Sight).SetTrigger();
            data.TriggerGameObject = sight.Add<TriggerGameObject>();
            // Left switched off, because the exam itself turns the sight on when the teacher
            // begins to watch.
            sight.SetActive(false);
        });
    }

    void start() {
        m_Exam->StartMiniGame(*m_Mover,
                              [this](MiniGamePartBase&, eCompletedType i_Type) { m_Results.push_back(i_Type); });
    }

    // Waits for an exact number of ends, counted from the start of the test, since m_Results is
    // never cleared between two exams.
    bool waitForResult(size_t i_Count) {
        return m_Game.RunUntil([this, i_Count] { return m_Results.size() == i_Count; });
    }

    /// Waits for the seat and closes the tutorial.
    void sitDown() {
        // Needs start() to have been called, as the exam gets to its tutorial only once the player
        // has been brought to the desk.
        ASSERT_TRUE(m_Game.RunUntil([this] { return m_Exam->StateProgression() == eStep::Tutorial; }));
        // Stands in for the player's tap on the tutorial by raising the event that the exam
        // listens to.
        Screen_Exam::OnTutorialClosed.Raise();
        ASSERT_EQ(m_Exam->StateProgression(), eStep::MiniGame);
        // Two frames let the exam take up its work, so that the gaze is in place and the sight has
        // noticed the player before a test looks at them.
        m_Game.Step(2);
    }

    // The finger stays down until release() is called, so the time run in between is the time
    // spent copying.
    void press() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.5f)))); }
    void release() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release())); }
    // Counts from left to right in the order given to buildRoom, including neighbours who are not
    // to be copied.
    Exam::CharacterData& neighbour(size_t i_Index) { return m_Exam->m_Characters.Characters[i_Index]; }
    bool playerBool(const char* i_Name) const { return m_Player->Animator().GetBool(i_Name); }

    // These are empty until buildRoom has run.
    Ref<PlayerMoveController> m_Mover;
    Ref<CharacterPlayerRun> m_Player;
    Ref<Exam> m_Exam;
    std::vector<eCompletedType> m_Results;
};

TEST_F(ExamRoom, TheNeighboursAreCopiedInTurnEachByAPressOfItsOwn) {
    buildRoom(k_SmallSight, {true, false, true});
    start();
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Exam->StateProgression() == eStep::Tutorial; }));
    EXPECT_THAT(m_Player->Object().Position(), IsWithin(0.05f, k_Seat));
    EXPECT_TRUE(playerBool("Exam"));
    EXPECT_TRUE(playerBool("ExamStandToSit"));
    press();
    m_Game.Run(0.3f);
    EXPECT_FALSE(m_Exam->m_Characters.IsCheat) << "a press before the tutorial is closed copies nothing";
    // The early press has to be lifted before the next one, as each press is a new touch.
    release();

    Screen_Exam::OnTutorialClosed.Raise();
    EXPECT_EQ(m_Exam->m_Characters.CurrentIndex, 0);
    press();
    EXPECT_TRUE(playerBool("Look"));
    EXPECT_TRUE(playerBool("LookToLeft"));
    // Copying fills half of the progress in a second, so 1.2 seconds give 0.6, and a whole
    // neighbour takes two seconds.
    m_Game.Run(1.2f);
    release();
    const float kept = neighbour(0).Progression;
    EXPECT_NEAR(kept, 0.6f, 0.05f);
    m_Game.Run(0.5f);
    EXPECT_EQ(neighbour(0).Progression, kept) << "a released neighbour keeps his progress";

    press();
    // The 0.6 that was kept needs only 0.8 seconds more, so the first neighbour is finished within
    // this second and the turn passes from index 0 to 2.
    m_Game.Run(1);
    EXPECT_EQ(m_Exam->m_Characters.CurrentIndex, 2) << "the neighbour who is not to be copied is passed over";
    EXPECT_FALSE(playerBool("Look"));
    m_Game.Run(1);
    EXPECT_EQ(neighbour(2).Progression, 0) << "the finger still down copies no one";
    release();
    press();
    // The third neighbour sits at x = 1.5, so the player now looks to the right.
    EXPECT_FALSE(playerBool("LookToLeft"));
    // A little more than the two seconds that a neighbour takes from nothing.
    m_Game.Run(2.2f);
    release();
    EXPECT_EQ(neighbour(1).Progression, 0);
    ASSERT_TRUE(m_Game.RunUntil([this] { return !m_Results.empty(); }));
    EXPECT_EQ(m_Results, std::vector{eCompletedType::Victory});
    EXPECT_EQ(m_Exam->StateProgression(), eStep::Completed);
}

TEST_F(ExamRoom, CopyingInSightIsCaughtOnceItAddsUpPastTheLimit) {
    buildRoom(k_LargeSight);
    start();
    sitDown();
    const Exam::TeacherData& teacher = m_Exam->m_TeacherData;
    ASSERT_TRUE(teacher.HaveTrigger);
    m_Game.Run(1);
    EXPECT_TRUE(m_Results.empty()) << "being seen doing nothing costs nothing";

    press();
    // Copying in sight for 0.06 and then 0.05 seconds makes 0.11, which is still allowed; the
    // further 0.15 brings the sum to 0.26, past the limit. The half second between the presses
    // neither adds to the count nor clears it, because the player never leaves the sight.
    m_Game.Run(0.06f);
    release();
    m_Game.Run(0.5f);
    EXPECT_EQ(m_Exam->StateProgression(), eStep::MiniGame);
    press();
    m_Game.Run(0.05f);
    EXPECT_EQ(m_Exam->StateProgression(), eStep::MiniGame);
    m_Game.Run(0.15f);
    EXPECT_EQ(m_Exam->StateProgression(), eStep::Completed) << "the two runs in sight add up";
    release();
    ASSERT_TRUE(m_Game.RunUntil([this] { return !m_Results.empty(); }));
    EXPECT_EQ(m_Results, std::vector{eCompletedType::FailGameplay});
}

TEST_F(ExamRoom, ComingBackIntoSightStartsTheCountAgain) {
    buildRoom(k_SmallSight);
    start();
    sitDown();
    TriggerGameObject& sight = *m_Exam->m_TeacherData.TriggerGameObject;
    // The sight is too small to meet the player, so the test itself reports him entering and
    // leaving, at moments it chooses.
    sight.OnTriggerUpdated.Raise(sight, true, m_Player->Object());
    press();
    m_Game.Run(0.15f);
    sight.OnTriggerUpdated.Raise(sight, false, m_Player->Object());
    m_Game.Run(0.3f);
    sight.OnTriggerUpdated.Raise(sight, true, m_Player->Object());
    // The finger is down throughout. Two stays of 0.15 seconds would make 0.3 and get him caught
    // if the count went on, but leaving has cleared it; he is caught only once the second stay
    // alone reaches 0.25.
    m_Game.Run(0.15f);
    EXPECT_EQ(m_Exam->StateProgression(), eStep::MiniGame);
    m_Game.Run(0.1f);
    EXPECT_EQ(m_Exam->StateProgression(), eStep::Completed);
    release();
}

TEST_F(ExamRoom, TheGazeSweepsTheGazePointsAndStaresAtACaughtPlayer) {
    buildRoom(k_LargeSight);
    start();
    sitDown();
    const SceneObject& gaze = *m_Exam->m_TeacherData.LookPositionTarget;
    EXPECT_THAT(gaze.Position(), IsWithin(0.05f, Vec3(-3, 1, 0)));
    // After half a second of rest, the sweep over 6 units takes 3 seconds, so 1.5 seconds into it
    // the gaze has gone from -3 to 0.
    m_Game.Run(0.5f + 1.5f);
    EXPECT_THAT(gaze.Position(), IsWithin(0.1f, Vec3(0, 1, 0))) << "at an even pace, halfway in half the time";
    m_Game.Run(1.5f + 0.2f);
    EXPECT_THAT(gaze.Position(), IsWithin(0.05f, Vec3(3, 1, 0)));
    // The gaze arrives at 3.5 and again at 7 seconds and is looked at near 3.7 and 7.4. The added
    // margins make 0.4 together and have to stay below the half second of rest, or the gaze would
    // already be on its way again.
    m_Game.Run(0.5f + 3 + 0.2f);
    EXPECT_THAT(gaze.Position(), IsWithin(0.05f, Vec3(-3, 1, 0))) << "and back again, for ever";
    // The exam has moved the sight from the teacher's body to his head, so that it turns with his
    // look.
    EXPECT_EQ(m_Exam->m_TeacherData.TriggerGameObject->Object().Parent(),
              m_Exam->m_TeacherData.Controller->Skin()->ExamTecherHead.Get());

    press();
    m_Game.Run(1);
    release();
    // The gaze has left its round and rests above the seat, at the height of the gaze points.
    EXPECT_THAT(gaze.Position(), IsWithin(0.05f, Vec3(k_Seat.x, 1, k_Seat.z)));
}

/// The exam offered on a marker, which replays it as often as the player likes: each end goes to the marker's
/// completion controller, and each replay starts the same part again.
class ExamOnAMarker : public ExamRoom {
protected:
    void buildMarker() {
        buildRoom(k_LargeSight);
        // A second pass of building, which has to follow the room's own because the marker and its
        // controller are tied to m_Exam.
        build([this](SceneObject& i_Root) {
            m_Marker = i_Root.AddChild("ExamMarker").Add<MarkerDay6>();
            m_Marker->m_Marker = AddMarker(i_Root, "Marker", k_MarkerPlace, 0, eMarkerLook::Yellow);
            m_Marker->m_MiniGame = m_Exam;
            m_End = m_Marker->Object().Add<ExamMiniGameCompletedController>();
            m_End->m_Exam = m_Exam;
            m_End->m_ExitPath = AddPath(i_Root, "FromDesk", {k_Start});
            m_End->m_UniversalMainCameraController = AddCameraZones(i_Root, {});
            m_Marker->m_Day6MiniGameMarkerCompletedController = m_End;
        });
    }

    void sitTheExam() {
        // Starts the part directly and hands its end to the completion controller, as the marker
        // would. The result is stored first, so it is already there when the controller begins to
        // lead the player away.
        m_Exam->StartMiniGame(*m_Mover, [this](MiniGamePartBase&, eCompletedType i_Type) {
            m_Results.push_back(i_Type);
            m_End->MiniGameCompleted(*m_Marker, *m_Exam, *m_Mover, i_Type);
        });
        sitDown();
    }

    Ref<MarkerDay6> m_Marker;
    Ref<ExamMiniGameCompletedController> m_End;
};

TEST_F(ExamOnAMarker, AReplayStartsAFreshExamWhateverTheLastOneLeft) {
    buildMarker();
    SceneObject& sight = m_Exam->m_TeacherData.TriggerGameObject->Object();
    // Taken before the first exam, which hangs the sight on the teacher's head; a replay must not
    // leave it stretched or shrunk by that move.
    const Vec3 sightScale = sight.LocalScale();
    sitTheExam();
    press();
    ASSERT_TRUE(waitForResult(1));
    release();
    EXPECT_EQ(m_Results.back(), eCompletedType::FailGameplay);
    const Animator& teacher = m_Exam->m_TeacherData.Controller->Animator();
    EXPECT_TRUE(teacher.GetBool("Angry"));
    // The second exam may start only when the controller has given the player his movement back
    // and the teacher has calmed down.
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_Mover->InputWorks(); }));
    ASSERT_TRUE(m_Game.RunUntil([&] { return !teacher.GetBool("Angry"); }));
    m_Game.Run(0.5f);
    EXPECT_FALSE(sight.IsActiveSelf()) << "the teacher looks away";
    EXPECT_FALSE(playerBool("Exam"));

    sitTheExam();
    EXPECT_EQ(sight.LocalScale(), sightScale);
    m_Game.Run(0.5f);
    // Both the progress and the press of the first exam must be gone: a press still remembered
    // would have filled about a quarter by now.
    EXPECT_EQ(neighbour(0).Progression, 0) << "no finger is down";
    press();
    ASSERT_TRUE(waitForResult(2));
    release();
    EXPECT_EQ(m_Results.back(), eCompletedType::FailGameplay) << "the teacher sees again, and from the start";
    // At half of the progress a second, more than 0.05 takes over 0.1 seconds of copying. Had the
    // time in sight been carried over from the first exam, he would have been caught almost at
    // once.
    EXPECT_GT(neighbour(0).Progression, 0.05f);
}

} // namespace
} // namespace Cellblock
