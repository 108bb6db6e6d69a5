/*
 * Runs the opening level as a chain of callbacks. A tap starts the drive-in, whose animation
 * events give the camera back and then begin the name check. Prisoners go to the tablet one at a
 * time, each sent off by the completed check of the one before. After the last, holding the button
 * walks them all and letting go stops them, until the player's prisoner reaches the door. The
 * progression state decides which input counts, so each step sets it before it acts.
 */
#include "minigames/yard/busenterjail/BusEnterJail.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/BusEnterToJailData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/core/Waits.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"
#include "minigames/yard/busenterjail/Screen_BusEnterToJail.h"
#include "minigames/yard/busenterjail/TabletPaper.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

constexpr float k_CameraReturnTime = 0.25f; ///< seconds
constexpr float k_CheckShadowDistance = 20; ///< metres

SceneObject& mainCamera() {
    return Camera::Main()->Object();
}

// Moves the camera at once: after the change of parent, the zeroed local pose puts it exactly on
// the parent.
void seatCameraOn(SceneObject* i_Parent) {
    SceneObject& camera = mainCamera();
    camera.SetParent(i_Parent);
    camera.SetLocalPosition({});
    camera.SetLocalRotation({});
}

} // namespace

Ref<BusEnterJailPrisoner> BusEnterJail::PlayerPrisoner() const {
    for (const auto& prisoner : m_Prisoners)
        if (prisoner->IsPlayer()) return prisoner;
    return nullptr;
}

void BusEnterJail::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_BusEnterToJail::OnTapToStart, &BusEnterJail::tapToStartCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &BusEnterJail::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &BusEnterJail::tapUpCallback);
    Listen(StorageManager::OnPlayerNameChanged, &BusEnterJail::playerNameChangedCallback);
}

void BusEnterJail::OnStart() {
    MiniGameBase::OnStart();
    m_PlayerBusClose->SetActive(true);
    m_PlayerBusOpen->SetActive(false);
    // Must be read before the camera is moved, as the end of the drive-in and a reset both return
    // it there. It also tells a reset whether the camera was ever taken.
    m_CameraParentOriginal = mainCamera().Parent();
    seatCameraOn(m_CameraParent);

    namePrisoners();
    for (const auto& prisoner : m_Prisoners) prisoner->Init(*this, &BusEnterJail::gotoTabletCompletedCallback);
    // Comes after the naming, so the paper is set up with prisoners who already have their names.
    m_TabletPaper->Init(m_Prisoners);
    m_CamerasData.Start->Activate(true);
}

void BusEnterJail::preGameResetCallback() {
    MiniGameBase::preGameResetCallback();
    if (!m_CameraParentOriginal) return; // reset before its first frame, so it never took the camera
    // The return tween may still be running, and would go on moving the camera after it has been
    // seated.
    Tweens::KillTarget(mainCamera());
    seatCameraOn(m_CameraParentOriginal);
}

void BusEnterJail::namePrisoners() {
    // A copy, so that erasing drawn names leaves the config whole for the next run.
    std::vector<std::string> names = GameConfig::Instance().MiniGames.BusEnterToJail.PrisonerNames;
    for (const auto& prisoner : m_Prisoners) {
        if (prisoner->IsPlayer()) {
            prisoner->SetNamePrisoner(StorageManager::Instance().PlayerName());
        } else if (!names.empty()) {
            // Each entry is drawn at most once: with names A, B and C, drawing B leaves A and C
            // for the next prisoner. Once the list is empty, the remaining prisoners are not
            // renamed.
            const auto drawn = names.begin() + Random::Range(0, int(names.size()));
            prisoner->SetNamePrisoner(*drawn);
            names.erase(drawn);
        }
    }
}

void BusEnterJail::playerNameChangedCallback(const std::string& i_Name) {
    PlayerPrisoner()->SetNamePrisoner(i_Name);
    // The paper is set up again after the rename, so that it works from the new name.
    m_TabletPaper->Init(m_Prisoners);
}

void BusEnterJail::tapToStartCallback() {
    GameManager& game = GameManager::Instance();
    // Only an idle game is started, so a second tap does not report the level's start again.
    if (game.GameState == eGameState::Idle) game.LevelStarted();
    StorageManager::Instance().CheckPlayerNameEmpty();
    m_RootAnimator->SetTrigger(k_RunToJail);
}

void BusEnterJail::AnimationCarsInGateCompleted() {
    SceneObject& camera = mainCamera();
    camera.SetParent(m_CameraParentOriginal);
    // Ends in the same zero local pose that seatCameraOn sets, but eases there in a quarter of a
    // second in place of a jump.
    Tweens::MoveLocal(camera, Vec3(0), k_CameraReturnTime).Ease(eEase::OutSine);
    Tweens::RotateLocal(camera, Vec3(0), k_CameraReturnTime).Ease(eEase::OutSine);
}

void BusEnterJail::EnterCompleted() {
    for (const auto& car : m_Cars)
        if (car) car->SetBool(k_Drive, false);
    m_PlayerBusClose->SetActive(false);
    m_PlayerBusOpen->SetActive(true);
    // The shadow distance changes over the same time as the camera move, so both arrive together.
    ShadowDistanceManager::Instance().SetShadowDistance(k_CheckShadowDistance, m_CamerasData.CheckPrisoners->Time(), 0);
    // The check begins from the camera's callback, so no prisoner sets out before the move has
    // finished.
    activateCamera(m_CamerasData.CheckPrisoners, Bound(*this, &BusEnterJail::beginNameCheck));
}

void BusEnterJail::beginNameCheck() {
    m_ProgressionState = eProgressionState::CheckPrisoner;
    m_Prisoners[m_CheckTabletPrisonerIndex]->StartRunToCheckTablet();
    for (const auto& object : m_DisableGameObjectsInStage2) object->SetActive(false);
}

void BusEnterJail::gotoTabletCompletedCallback(BusEnterJailPrisoner& i_Prisoner) {
    m_TabletPaper->Show(i_Prisoner.NamePrisoner(), Bound(*this, &BusEnterJail::checkNameCompletedCallback));
}

// Sends the checked prisoner off to wait before the index moves on, as the index still names him
// here. With three prisoners it goes from 0 to 1 and 2, each time calling the next; at 3 no one is
// left, and the walk begins after the delay, half a second by default.
void BusEnterJail::checkNameCompletedCallback() {
    m_Prisoners[m_CheckTabletPrisonerIndex]->StartRunToWaitAllPrisoner();
    if (++m_CheckTabletPrisonerIndex < m_Prisoners.size())
        m_Prisoners[m_CheckTabletPrisonerIndex]->StartRunToCheckTablet();
    else
        StartRoutine(CallAfter(m_DelayToAllNameCheckCompleted, Bound(*this, &BusEnterJail::beginWalk)));
}

void BusEnterJail::beginWalk() {
    // From here on the tap callbacks have an effect; presses during the drive-in or the name check
    // are ignored.
    m_ProgressionState = eProgressionState::GotoJail;
    BusEnterJailPrisoner& player = *PlayerPrisoner();
    CameraRoot().StartFollowToTransform(*m_CamerasData.WalkToDoor, player.Object());
    OnAllNameCheckCompleted.Raise(*this, player);
}

void BusEnterJail::tapDownCallback() {
    if (m_ProgressionState != eProgressionState::GotoJail) return;
    for (const auto& prisoner : m_Prisoners) prisoner->StartGotoJail();
}

void BusEnterJail::tapUpCallback() {
    if (m_ProgressionState == eProgressionState::GotoJail) stopPrisoners();
}

void BusEnterJail::stopPrisoners() {
    for (const auto& prisoner : m_Prisoners) prisoner->WaitPlayerError();
}

void BusEnterJail::PlayerEnterToJailCompleted() {
    // Lets the first arrival count and drops repeats, so the level is completed once.
    if (m_ProgressionState != eProgressionState::GotoJail) return;
    m_ProgressionState = eProgressionState::Completed;
    // The button may still be held at the door. Its release no longer stops anyone, as
    // tapUpCallback acts only in GotoJail, so the prisoners are stopped here.
    stopPrisoners();
    setState(eState::Completed, m_DelayToMiniGameCompleted);
    OnPlayerEnteredToJail.Raise(*this, *PlayerPrisoner());

    const CameraAnimation& pose = *m_CamerasData.Completed;
    pose.Activate();
    ShadowDistanceManager& shadows = ShadowDistanceManager::Instance();
    // Undoes the shorter or longer distance set for the name check, using the camera's own time
    // and delay to stay in step with it.
    shadows.SetShadowDistance(shadows.DefaultDistance(), pose.Time(), pose.Delay());
}

} // namespace Cellblock
