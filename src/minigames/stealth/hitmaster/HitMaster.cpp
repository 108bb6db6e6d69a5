/*
 * Runs the fight as a state machine driven by events: a tutorial, then Fight at a path point,
 * GotoFight while the camera rig travels, and Completed. A kill that leaves the current point free
 * advances m_HitMasterPath and sends the rig on; its arrival either resumes the fight or starts
 * the next leg. Stepping past the last point wins and the player's death loses. Each point where a
 * fight begins is saved in MiniGameBase::s_LastCheckPoint, so that a later start can resume there.
 */
#include "minigames/stealth/hitmaster/HitMaster.h"

#include "engine/render/Camera.h"
#include "framework/core/GameManager.h"
#include "framework/util/Bound.h"
#include "minigames/stealth/hitmaster/HitMasterArms.h"
#include "minigames/stealth/hitmaster/HitMasterBlurEffect.h"
#include "minigames/stealth/hitmaster/HitMasterCameraController.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterPath.h"
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"
#include "minigames/stealth/hitmaster/Screen_HitMaster.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

using eCheckPoint = MiniGameBase::eCheckPoint;
using enum HitMaster::eStateProgression;

void HitMaster::OnStart() {
    MiniGamePartBase::OnStart();
    auto& blur = Camera::Main()->Object().Add<HitMasterBlurEffect>();
    blur.Init(*m_StartSequenceData.HitMasterBlurEffectPrefab);
    m_StartSequenceData.HitMasterBlurEffect = blur;
    m_HitMasterArms->Object().SetActive(false);
}

void HitMaster::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &HitMaster::tapDownCallback);
    Listen(Screen_HitMaster::OnTutorialClosed, &HitMaster::tutorialClosedCallback);
    Listen(HitMasterEnemy::OnDamaged, &HitMaster::enemyDamagedCallback);
    Listen(HitMasterPlayer::OnDamaged, &HitMaster::playerDamagedCallback);
    Listen(GameManager::OnPreGameReset, &HitMaster::preGameResetCallback);
}

void HitMaster::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event is raised, so a listener that asks the part for its state gets the
    // new one.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void HitMaster::StartMiniGame(HitMasterPlayer& i_Player, eCheckPoint i_CheckPoint, CompletedEvent i_CompletedEvent) {
    m_Player = i_Player;
    startMiniGame(std::move(i_CompletedEvent));
    const eCheckPoint checkPoint = i_CheckPoint;
    // Has to come before CurrentPath is read below, as it picks the point to start from.
    m_HitMasterPath->ActivateCheckPoint(checkPoint);
    // Listeners get this state and then Tutorial or Fight within the same call.
    setStateProgression(AnimationToTutorial);

    HitMasterCameraController& rig = *m_HitMasterCameraController;
    const HitMasterPathPoint* point = m_HitMasterPath->CurrentPath();
    // A start at the first checkpoint or earlier, or with no current point, goes through the
    // tutorial, and tutorialClosedCallback begins the fight. Later checkpoints skip it and place
    // the rig on their point.
    if (checkPoint <= eCheckPoint::CheckPoint_01 || !point) {
        rig.Activate(true);
        m_HitMasterArms->Object().SetActive(true);
        setStateProgression(Tutorial);
        hideBody();
        return;
    }
    rig.Object().SetWorldPose(point->Object().WorldPose());
    rig.Activate(true);
    m_HitMasterArms->Object().SetActive(true);
    hideBody();
    setStateProgression(Fight);
    rig.LookToEnemy();
}

void HitMaster::hideBody() {
    SceneObject& body = m_Player->Object();
    body.SetActive(false);
    // The hidden body hangs on the rig with its local pose cleared, so it travels along and, when
    // completed() shows it again after a win, stands where the rig has ended up.
    body.SetParent(&m_HitMasterCameraController->Object(), eKeep::LocalPose);
    body.SetLocalPosition({});
    body.SetLocalRotation({});
}

void HitMaster::tutorialClosedCallback() {
    // A close reported in any other state is ignored, so it can't set a running or finished fight
    // back to Fight.
    if (m_StateProgression != Tutorial) return;
    MiniGameBase::s_LastCheckPoint = m_HitMasterPath->HitMasterPathPointToCheckPoint();
    setStateProgression(Fight);
    m_HitMasterCameraController->LookToEnemy();
}

void HitMaster::tapDownCallback(Vec2) {
    if (IsMiniGameState()) m_HitMasterArms->ThrowKnife();
}

void HitMaster::enemyDamagedCallback(HitMasterEnemy&, bool i_IsDie) {
    m_HapticsData.EnemyDamaged.Haptic();
    const HitMasterPathPoint* point = m_HitMasterPath->CurrentPath();
    // Only a death during Fight that leaves the point free moves things on. One during GotoFight
    // is not lost: arrivedCallback asks IsFree again when the rig gets there.
    if (m_StateProgression != Fight || !i_IsDie || !point || !point->IsFree()) return;
    m_HitMasterPath->NextPoint();
    if (!m_HitMasterPath->CurrentPath()) {
        completed(eCompletedType::Victory);
        return;
    }
    m_HitMasterCameraController->LookForward();
    moveToCurrent(true);
}

// Starts one leg towards the current point, which the caller has already advanced. The first leg
// sets out facing the target, while later legs keep the rotation the rig arrived with, so a chain
// of legs has no sudden turn at its joints.
void HitMaster::moveToCurrent(bool i_IsFirstLeg) {
    setStateProgression(GotoFight);
    const HitMasterPathPoint* point = m_HitMasterPath->CurrentPath();
    // Reached when arrivedCallback steps past a last point that was already free. The arms are
    // still walking then, so they are set idle first.
    if (!point) {
        m_HitMasterArms->SetIdle();
        completed(eCompletedType::Victory);
        return;
    }
    HitMasterCameraController& rig = *m_HitMasterCameraController;
    const Vec3 target = point->Object().Position();
    const Quat arrival = m_HitMasterPath->GetNextPointRotation(rig.Object().Rotation());
    const Quat start = i_IsFirstLeg ? LookRotation(target - rig.Object().Position()) : rig.Object().Rotation();
    m_HitMasterArms->SetWalk();
    rig.MoveToPosition(i_IsFirstLeg, start, target, arrival, Bound(*this, &HitMaster::arrivedCallback));
}

void HitMaster::arrivedCallback() {
    const HitMasterPathPoint* point = m_HitMasterPath->CurrentPath();
    // Free points are passed without a fight and without being saved: if two in a row are free and
    // the third isn't, the rig makes three legs and the fight resumes at the third.
    if (point && point->IsFree()) {
        m_HitMasterPath->NextPoint();
        moveToCurrent(false);
        return;
    }
    setStateProgression(Fight);
    // Written only after a point with a fight is reached, so losing on the way leaves the previous
    // checkpoint in force.
    MiniGameBase::s_LastCheckPoint = m_HitMasterPath->HitMasterPathPointToCheckPoint();
    m_HitMasterCameraController->LookToEnemy();
    m_HitMasterArms->SetIdle();
}

void HitMaster::playerDamagedCallback(HitMasterPlayer&, bool i_IsDie) {
    // A hit that the player survives changes nothing here, not even a haptic.
    if (!i_IsDie) return;
    m_HapticsData.PlayerDamaged.Haptic();
    completed(eCompletedType::FailGameplay);
}

void HitMaster::completed(eCompletedType i_CompletedType) {
    // Leaving Fight first means that an enemy dying from now on no longer advances the path.
    setStateProgression(Completed);
    m_HitMasterCameraController->Deactivate();
    if (i_CompletedType == eCompletedType::Victory) {
        if (m_CamerasData.Win) m_CamerasData.Win->SetActive(true);
        // The body comes back on a win only; after a loss it stays hidden.
        m_Player->Object().SetActive(true);
    } else if (m_CamerasData.Fail) {
        m_CamerasData.Fail->SetActive(true);
    }
    m_HitMasterArms->Hide();
    // Comes last because on a win the owner's callback sends the player walking, and by then the
    // body is active and the arms are hidden.
    MiniGamePartBase::completed(i_CompletedType);
}

void HitMaster::preGameResetCallback() {
    // The blur was added to the main camera's object and not to this one, so it has to be removed
    // explicitly.
    if (const auto blur = m_StartSequenceData.HitMasterBlurEffect) blur->DestroyComponent();
}

} // namespace Cellblock
