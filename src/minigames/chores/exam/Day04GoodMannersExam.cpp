/*
 * Takes the player from the cell to the exam desk, runs the exam part there and turns its result
 * into the level's state. Reaching the marker records a checkpoint, and a start that finds it
 * skips the walk and goes straight to the desk. Both routes meet in markerEntered, which lets the
 * exam begin only from the WalkToExam stage. The level state moves from Idle to Playing
 * separately, when the hint is closed or when a resume or debug skip sets it.
 */
#include "minigames/chores/exam/Day04GoodMannersExam.h"

#include "framework/screens/MenuManager.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/exam/Exam.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

using eCameraName = UniversalMainCameraController::eDay4CameraName;

void Day04GoodMannersExam::SetState(eState i_State) {
    MiniGameBase::SetState(i_State);
    // Only completion clears the checkpoint here, so after a fail the next start can still resume
    // at the desk.
    if (i_State == eState::Completed) ClearCheckPoint();
}

void Day04GoodMannersExam::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &Day04GoodMannersExam::hintClosedCallback);
    const Ref<Marker>& marker = m_GoodMannersExamData.Marker;
    if (marker && marker->Trigger())
        Listen(marker->Trigger()->OnTriggerUpdated, &Day04GoodMannersExam::markerUpdatedCallback);
}

void Day04GoodMannersExam::OnStart() {
    MiniGameBase::OnStart();
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        StartRoutine(resumeAtDesk());
        return;
    }
    m_Camera->GetCameraAnimation(EnumName(eCameraName::InCell))->Activate(true);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day04GoodMannersExam::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression != eStateProgression::WalkToExam) return;
    // The skip may come before the hint is closed, so it makes the change to Playing that closing
    // the hint would have made.
    if (State() == eState::Idle) SetState(eState::Playing);
    m_PlayerData.CharacterPlayerRun->Object().SetPosition(m_GoodMannersExamData.Marker->Object().Position());
}

void Day04GoodMannersExam::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// Sets up what the walk would have led to: the player at the desk, input off, the exam camera and
// no marker. The stage is still WalkToExam, so the closing call to markerEntered passes its check
// and starts the exam as usual.
Routine Day04GoodMannersExam::resumeAtDesk() {
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    mover.Object().SetWorldPose(m_CheckPointPosition01->WorldPose());
    mover.SetInputWorks(false);
    CameraRoot().StartFollowToPlayer(*m_Camera->GetCameraAnimation(EnumName(eCameraName::Exam)), true);
    m_GoodMannersExamData.Marker->Object().SetActive(false);
    co_await NextFrame{};
    co_await NextFrame{};
    // A resumed start does not wait for a hint to be closed, so the state is set by hand before
    // the exam begins.
    SetState(eState::Playing);
    markerEntered();
}

void Day04GoodMannersExam::hintClosedCallback() {
    // Limited to Idle, so a hint closed later cannot pull a finished or failed level back to
    // Playing.
    if (State() == eState::Idle) SetState(eState::Playing);
}

void Day04GoodMannersExam::markerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside) markerEntered();
}

void Day04GoodMannersExam::markerEntered() {
    if (m_StateProgression != eStateProgression::WalkToExam) return;
    // Recorded before the exam starts, so that a failed attempt can be repeated without the walk.
    s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    m_Camera->IsWork = false;
    setStateProgression(eStateProgression::MiniGame);
    m_GoodMannersExamData.Marker->Hide();
    // The Ref is tested when the exam ends, because the level may have been destroyed in the
    // meantime.
    const auto completed = [level = Ref<Day04GoodMannersExam>(*this)](MiniGamePartBase&,
                                                                      MiniGamePartBase::eCompletedType i_Type) {
        if (level) level->examCompletedCallback(i_Type);
    };
    m_GoodMannersExamData.Exam->StartMiniGame(*m_PlayerData.PlayerMoveController, completed);
}

void Day04GoodMannersExam::examCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    // Any result other than Victory counts as a fail, and the stage then stays at MiniGame, so
    // listeners get no Completed event.
    if (i_CompletedType != MiniGamePartBase::eCompletedType::Victory) {
        setState(eState::Fail, m_DelayToFail);
        return;
    }
    setStateProgression(eStateProgression::Completed);
    setState(eState::Completed, m_DelayToCompleted);
}

} // namespace Cellblock
