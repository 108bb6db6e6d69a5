/*
 * Plays out the ending of an exam by its result. A win waits, opens the victory screen and goes on
 * when the reward is claimed, while a gameplay failure shows the teacher's anger on a timed
 * sequence. Both meet in gotoExit, which undoes the sitting pose and starts the exit walk, and
 * exitedCallback then hands back camera, marker and input. The remaining result is left to the
 * base class.
 */
#include "minigames/chores/exam/ExamMiniGameCompletedController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/chores/exam/Exam.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {
namespace {

constexpr float k_ExamLayerOffTime = 0.2f; ///< seconds

} // namespace

void ExamMiniGameCompletedController::OnEnable() {
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, &ExamMiniGameCompletedController::claimCompletedCallback);
}

void ExamMiniGameCompletedController::MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                                                        PlayerMoveController& i_PlayerMoveController,
                                                        MiniGamePartBase::eCompletedType i_CompletedType) {
    // Kept because the exit steps run from later callbacks, after this call has returned.
    m_MarkerDay6 = i_MarkerDay6;
    m_PlayerMoveController = i_PlayerMoveController;
    switch (i_CompletedType) {
    case MiniGamePartBase::eCompletedType::Victory:
        // The gaze loop restarts itself, so a win has to stop it explicitly.
        m_Exam->DisableLook();
        Tweens::After(*this, m_DelayToVictory, &ExamMiniGameCompletedController::openVictoryScreen);
        break;
    case MiniGamePartBase::eCompletedType::FailGameplay:
        m_Exam->StartTeacherAngryAnimation();
        // The second delay counts from the start of the exit walk, not from its end: with 0.8 and
        // 0.8 the player leaves at 0.8 seconds and the anger stops at 1.6.
        Tweens::Sequence(*this)
            .AppendInterval(m_FailData.DelayToExit)
            .AppendCallback(Bound(*this, &ExamMiniGameCompletedController::gotoExit))
            .AppendInterval(m_FailData.DelayToStopAngry)
            .AppendCallback([exam = m_Exam] {
                if (!exam) return;
                exam->StopTeacherAngryAnimation();
                exam->DisableLook();
            });
        break;
    case MiniGamePartBase::eCompletedType::FailRV:
        Day6MiniGameMarkerCompletedController::MiniGameCompleted(i_MarkerDay6, i_MiniGame, i_PlayerMoveController,
                                                                 i_CompletedType);
        break;
    }
}

void ExamMiniGameCompletedController::openVictoryScreen() {
    // Marks the coming claim as this controller's own; claims made while the flag is false are
    // ignored.
    m_CheckClaimCompleted = true;
    MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory");
}

void ExamMiniGameCompletedController::claimCompletedCallback() {
    // Reads and clears the flag in one step, so one opened screen leads to one exit at most.
    if (std::exchange(m_CheckClaimCompleted, false)) gotoExit();
}

void ExamMiniGameCompletedController::gotoExit() {
    CharacterPlayerRun& player = m_PlayerMoveController->CharacterPlayerRun();
    // Reverses what Exam set on the way in: the Exam flag from arrivedCallback and, below, the
    // layer weight from seatedCallback.
    player.Animator().SetBool(EnumName(Exam::eAnimatorParameters::Exam), false);
    if (auto* weights = m_PlayerMoveController->Object().Get<AnimatorWeightSetter>())
        weights->SetWeight(m_Exam->m_PlayerData.AnimatorExamLayer(), 0, k_ExamLayerOffTime);
    m_PlayerMoveController->StartMove(m_ExitPath, true, Bound(*this, &ExamMiniGameCompletedController::exitedCallback));
}

// Input comes back only here, so the joystick cannot interfere with the scripted walk.
void ExamMiniGameCompletedController::exitedCallback() {
    CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera);
    m_MarkerDay6->TryToShowMarker();
    m_PlayerMoveController->SetInputWorks(true);
}

} // namespace Cellblock
