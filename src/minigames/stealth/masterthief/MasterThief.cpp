/*
 * Drives the theft as a chain of steps held in m_StateProgression. Screen events, camera arrivals
 * and marker triggers each move it on, and most callbacks first test the step, so an event that
 * comes at the wrong time changes nothing. The alarm is not a step: startAttention may run from a
 * sighting while the papers are still unburnt, and runs again when they burn. Both endings go
 * through completed, which closes the chain before the guards and the base class are told.
 */
#include "minigames/stealth/masterthief/MasterThief.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleDoor.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"
#include "minigames/stealth/masterthief/Screen_MasterThief.h"

namespace Cellblock {

using enum MasterThief::eStateProgression;

namespace {

void setActive(const Ref<SceneObject>& i_Object, bool i_IsActive) {
    if (i_Object) i_Object->SetActive(i_IsActive);
}

void setActive(const Ref<VirtualCamera>& i_Camera, bool i_IsActive) {
    if (i_Camera) i_Camera->Object().SetActive(i_IsActive);
}

void setActive(const Ref<Marker>& i_Marker, bool i_IsActive) {
    if (i_Marker) i_Marker->Object().SetActive(i_IsActive);
}

} // namespace

void MasterThief::SetStateProgression(eStateProgression i_Progression) {
    // Written before the event, so a listener that asks for the step already reads the new one.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void MasterThief::initRefs() {
    m_Enemies.clear();
    for (MasterThiefEnemy* enemy : Object().GetAllInChildren<MasterThiefEnemy>(eSearch::IncludeInactive))
        m_Enemies.push_back(*enemy);
}

// Sets the scene to its look before play. StartMiniGame must come later, or the marker it shows on
// a resume is hidden again here.
void MasterThief::OnStart() {
    MiniGamePartBase::OnStart();
    setActive(m_AttentionLights, false);
    setActive(m_Fire, false);
    setActive(m_ExitData.Marker, false);
    setActive(m_DestroyMarker, false);
    setActive(m_CamerasData.MiniGame, true);
    setActive(m_CamerasData.MiniGameAttention, false);
    setActive(m_CamerasData.TutorialDestroy, false);
    setActive(m_CamerasData.TutorialAvoid, false);
}

void MasterThief::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(Screen_MasterThief::OnTutorialAvoidClosed, &MasterThief::tutorialAvoidClosedCallback);
    Listen(Screen_MasterThief::OnTutorialDestroyClosed, &MasterThief::tutorialDestroyClosedCallback);
    if (m_DestroyMarker && m_DestroyMarker->Trigger())
        Listen(m_DestroyMarker->Trigger()->OnTriggerUpdated, &MasterThief::destroyMarkerUpdatedCallback);
    if (m_ExitData.Marker && m_ExitData.Marker->Trigger())
        Listen(m_ExitData.Marker->Trigger()->OnTriggerUpdated, &MasterThief::exitMarkerUpdatedCallback);
    Listen(MasterThiefEnemy::OnViewTrigger, &MasterThief::enemyViewCallback);
    Listen(MasterThiefEnemy::OnAttackTrigger, &MasterThief::enemyAttackCallback);
}

void MasterThief::StartMiniGame(MasterThiefPlayer& i_MasterThiefPlayer, MiniGameBase::eCheckPoint i_CheckPoint,
                                CompletedEvent i_Completed) {
    m_MasterThiefPlayer = i_MasterThiefPlayer;
    startMiniGame(std::move(i_Completed));
    // Raised on a resume as well, so listeners see this step first and DestroyPapers straight
    // after it.
    SetStateProgression(AnimationToTutorialAvoid);
    using eCheckPoint = MiniGameBase::eCheckPoint;
    // Both check points skip the tutorials and begin at DestroyPapers. From CheckPoint_02 he
    // merely starts elsewhere: the papers have to burn again, since that is what leads to
    // GotoExit.
    if (i_CheckPoint == eCheckPoint::CheckPoint_01 || i_CheckPoint == eCheckPoint::CheckPoint_02) {
        SetStateProgression(DestroyPapers);
        setInput(true);
        setActive(m_DestroyMarker, true);
        if (i_CheckPoint == eCheckPoint::CheckPoint_02 && m_CheckpointPosition02 &&
            i_MasterThiefPlayer.PlayerMoveController)
            i_MasterThiefPlayer.PlayerMoveController->Object().SetWorldPose(m_CheckpointPosition02->WorldPose());
        return;
    }
    Tweens::After(*this, m_CamerasData.DelayToTutorialAvoid, &MasterThief::showTutorialAvoid);
}

void MasterThief::showTutorialAvoid() {
    activateCamera(m_CamerasData.TutorialAvoid, [this] { SetStateProgression(TutorialAvoid); });
}

void MasterThief::tutorialAvoidClosedCallback() {
    // Drops a close that does not belong to this tutorial, such as a second press once the camera
    // is on its way.
    if (m_StateProgression != TutorialAvoid) return;
    SetStateProgression(AnimationToTutorialDestroy);
    activateCamera(m_CamerasData.TutorialDestroy, [this] { SetStateProgression(TutorialDestroy); });
}

void MasterThief::tutorialDestroyClosedCallback() {
    if (m_StateProgression != TutorialDestroy) return;
    SetStateProgression(AnimationToMinigame);
    // Both tutorial views go off here, as closing the first one did not switch its own off.
    setActive(m_CamerasData.TutorialDestroy, false);
    setActive(m_CamerasData.TutorialAvoid, false);
    activateCamera(m_CamerasData.MiniGame, [this] { startPlay(); });
}

void MasterThief::startPlay() {
    setInput(true);
    setActive(m_DestroyMarker, true);
    SetStateProgression(DestroyPapers);
    // From now on a retry skips the tutorials; a level left earlier keeps the check point it had.
    MiniGameBase::s_LastCheckPoint = MiniGameBase::eCheckPoint::CheckPoint_01;
}

void MasterThief::destroyMarkerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // Leaving the marker also raises this event, and so does entering it again; only the first
    // entry during DestroyPapers counts.
    if (!i_IsInside || m_StateProgression != DestroyPapers) return;
    MiniGameBase::s_LastCheckPoint = MiniGameBase::eCheckPoint::CheckPoint_02;
    m_HapticsData.PaperDestroyed.Haptic();
    m_DestroyMarker->Hide();
    setActive(m_Fire, true);
    setActive(m_ExitData.Marker, true);
    SetStateProgression(GotoExit);
    // After an earlier sighting this is the second alarm; guards already running ignore it, and
    // those who were not now join in.
    startAttention();
}

void MasterThief::startAttention() {
    if (m_MasterThiefPlayer) m_MasterThiefPlayer->ActivateAttention();
    setActive(m_AttentionLights, true);
    // Guards who are switched off are passed over and stay out of the chase.
    if (m_MasterThiefPlayer)
        for (const Ref<MasterThiefEnemy>& enemy : m_Enemies)
            if (enemy && enemy->Object().IsActiveInHierarchy()) enemy->StartAttention(*m_MasterThiefPlayer);
    setActive(m_CamerasData.MiniGameAttention, true);
}

// Leaves the step alone: a player seen before reaching the bin must still burn the papers before
// the exit opens to him.
void MasterThief::enemyViewCallback(MasterThiefEnemy&) {
    m_HapticsData.EnemyView.Haptic();
    startAttention();
}

void MasterThief::enemyAttackCallback(MasterThiefEnemy& i_Enemy) {
    // Once one guard has caught him the step is Completed, so the touch of another cannot fail the
    // level twice.
    if (!IsMiniGameState() || !m_MasterThiefPlayer) return;
    m_HapticsData.PlayerDied.Haptic();
    // The direction runs from the guard to the player: a guard at x 1 and a player at x 3,
    // otherwise level, give (1, 0, 0), away from the blow.
    m_MasterThiefPlayer->StartDie(Normalized(m_MasterThiefPlayer->Object().Position() - i_Enemy.Object().Position()));
    completed(eCompletedType::FailGameplay);
}

void MasterThief::exitMarkerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != GotoExit) return;
    if (m_ExitData.Door) m_ExitData.Door->SetIsOpen(true);
    m_ExitData.Marker->Hide();
    // Control is taken from the player before the scripted run to the marker's target begins.
    setInput(false);
    if (m_MasterThiefPlayer && m_MasterThiefPlayer->PlayerMoveController && m_ExitData.Marker->Target())
        m_MasterThiefPlayer->PlayerMoveController->StartMove(m_ExitData.Marker->Target(), true, {}, true);
    setActive(m_CamerasData.MiniGame, false);
    completed(eCompletedType::Victory);
}

void MasterThief::completed(eCompletedType i_CompletedType) {
    // Set first, so that touches and marker entries arriving from here on are refused by their
    // step tests.
    SetStateProgression(Completed);
    if (m_MasterThiefPlayer) {
        SceneObject& look = m_MasterThiefPlayer->GetLookTransform();
        for (const Ref<MasterThiefEnemy>& enemy : m_Enemies)
            if (enemy && enemy->Object().IsActiveInHierarchy()) enemy->SetAngry(look);
    }
    // Comes last, when the guards have already been stopped and the step is final.
    MiniGamePartBase::completed(i_CompletedType);
}

void MasterThief::setInput(bool i_IsOn) const {
    if (m_MasterThiefPlayer && m_MasterThiefPlayer->PlayerMoveController)
        m_MasterThiefPlayer->PlayerMoveController->SetInputWorks(i_IsOn);
}

} // namespace Cellblock
