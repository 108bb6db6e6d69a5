#include "minigame/characters/CharacterController.h"
#include "minigames/chores/exam/Day04GoodMannersExam.h"
#include "minigames/chores/exam/Exam.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

constexpr float k_SafeDistance = 1.9f; ///< metres between the teacher's gaze and the player, across the room

Vec2 holdPoint() {
    return ScreenAt(0.5f, 0.35f);
}

/// Copies while the teacher looks well away, as a wary player does, or all the time.
Routine copy(Finger& i_Finger, const Exam& i_Exam, bool i_IsWary) {
    const Exam::TeacherData& teacher = i_Exam.m_TeacherData;
    const Vec3 player = i_Exam.m_PlayerPositionData.Target->Position();
    const float apart = std::abs(teacher.LookPositionTarget->Position().x - player.x);
    const bool isSafe = !i_IsWary || (apart > k_SafeDistance && !teacher.HaveTrigger);
    if (isSafe && !i_Finger.IsDown()) {
        co_await i_Finger.Press(holdPoint());
    } else if (i_Finger.IsDown() && (!isSafe || !i_Exam.m_Characters.IsCheat)) {
        // Also a press that the exam missed, or one held on from the neighbour just copied.
        co_await i_Finger.Release();
    } else {
        co_await NextFrame{};
    }
}

Routine play(Finger& i_Finger, bool i_IsWary) {
    const Day04GoodMannersExam& level = *Scene::Find<Day04GoodMannersExam>();
    const Exam& exam = *level.m_GoodMannersExamData.Exam;
    if (level.StateProgression() == Day04GoodMannersExam::eStateProgression::WalkToExam) {
        co_await WalkToMarker(i_Finger, level.m_GoodMannersExamData.Marker);
        co_return;
    }
    switch (exam.StateProgression()) {
    case Exam::eStateProgression::Tutorial: co_await i_Finger.Tap("GotIt"); break;
    case Exam::eStateProgression::MiniGame: co_await copy(i_Finger, exam, i_IsWary); break;
    default:
        if (i_Finger.IsDown()) co_await i_Finger.Release();
    }
}

} // namespace

/// Walks to the classroom and copies from both neighbours while the teacher looks away.
Routine WinDay04GoodMannersExam(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Copies in front of the teacher.
Routine LoseDay04GoodMannersExam(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day04GoodMannersExam, WinDay04GoodMannersExam,
                                LoseDay04GoodMannersExam};

} // namespace Cellblock
