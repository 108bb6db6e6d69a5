/*
 * Drives a scripted errand: the player walks to a guard, is shown a bucket, picks it up and leaves
 * through a door. Each step is started by the callback of the one before, and m_StateProgression
 * goes from WalkToGuard through Dialogue, WalkToExit and WaitExitTrigger to Completed. The trigger
 * handlers check that state, so an entry out of turn or a repeated one does nothing. Joystick
 * input is on only during the two walks the player steers himself.
 */
#include "minigames/chores/gotoclean/Day04_01_GotoClean.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/gotoclean/GuardGotoClean.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {
namespace {

constexpr float k_FaceTime = 0.3f; ///< seconds
constexpr float k_BucketToHandTime = 0.2f; ///< seconds
constexpr float k_CarryLayerTime = 0.3f; ///< seconds

/// Turns about the vertical only, to face the other.
void face(SceneObject& io_Turner, const SceneObject& i_Other) {
    // Drops the height difference so the turner stays upright: an offset of (3, 2, 4) becomes (3,
    // 0, 4).
    const Vec3 towards = WithY(i_Other.Position() - io_Turner.Position(), 0);
    // Two objects on the same vertical line leave no direction to look along, so the turn is
    // skipped.
    if (Length(towards) <= 0) return;
    Tweens::Rotate(io_Turner, LookRotation(towards), k_FaceTime).Ease(eEase::OutSine);
}

} // namespace

void Day04_01_GotoClean::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &Day04_01_GotoClean::hintClosedCallback);
    if (m_GuardMarker && m_GuardMarker->Trigger())
        Listen(m_GuardMarker->Trigger()->OnTriggerUpdated, &Day04_01_GotoClean::guardMarkerCallback);
    if (m_ExitMarker && m_ExitMarker->Trigger())
        Listen(m_ExitMarker->Trigger()->OnTriggerUpdated, &Day04_01_GotoClean::exitMarkerCallback);
    if (m_ExitTrigger) Listen(m_ExitTrigger->OnTriggerUpdated, &Day04_01_GotoClean::exitTriggerCallback);
    if (m_PlayerData.CharacterPlayerRun)
        Listen(m_PlayerData.CharacterPlayerRun->OnTakeObject, &Day04_01_GotoClean::takeObjectCallback);
}

void Day04_01_GotoClean::OnStart() {
    MiniGameBase::OnStart();
    // Stays hidden until startWalkToExit, so the player is not sent to the exit before he has the
    // bucket.
    m_ExitMarker->Object().SetActive(false);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    const auto exam = UniversalMainCameraController::eDay4CameraName::Exam;
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->GetCameraAnimation(EnumName(exam)), true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day04_01_GotoClean::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day04_01_GotoClean::hintClosedCallback() {
    // This is the level's own state, separate from m_StateProgression. The Idle check makes hints
    // closed later in the level harmless.
    if (State() == eState::Idle) SetState(eState::Playing);
}

void Day04_01_GotoClean::guardMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToGuard) return;
    // Set at once, so stepping out of the marker and in again cannot start the dialogue twice.
    setStateProgression(eStateProgression::Dialogue);
    m_GuardMarker->Hide();
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    mover.SetIdle();
    mover.SetInputWorks(false);
    SceneObject& player = m_PlayerData.CharacterPlayerRun->Object();
    SceneObject& guard = m_GuardData.GuardGotoClean->Object();
    face(player, guard);
    face(guard, player);
    // The guard starts pointing only when the camera step calls back, and the end of the pointing
    // starts the walk to the bucket.
    activateCamera(m_CamerasData.Dialogue, [this] {
        m_GuardData.GuardGotoClean->StartPointingAnimation(Bound(*this, &Day04_01_GotoClean::pointingFinishedCallback));
    });
}

void Day04_01_GotoClean::pointingFinishedCallback() {
    m_PlayerData.PlayerMoveController->StartMove(m_Bucket.Path, true,
                                                 Bound(*this, &Day04_01_GotoClean::bucketReachedCallback));
}

void Day04_01_GotoClean::bucketReachedCallback() {
    // Only starts the animation. The bucket changes hands later, when the character raises
    // OnTakeObject.
    m_PlayerData.CharacterPlayerRun->Animator().SetTrigger(EnumName(eAnimatorParameters::Take));
}

void Day04_01_GotoClean::takeObjectCallback(CharacterController&) {
    // The character's event is not specific to this bucket, so takes outside the dialogue are
    // dropped.
    if (m_StateProgression != eStateProgression::Dialogue) return;
    SceneObject* hand = m_PlayerData.CharacterPlayerRun->Skin()->HandLeftBucket.Get();
    m_Bucket.Root->SetNewParent(hand, k_BucketToHandTime, 0, eEase::OutSine);
    m_PlayerData.AnimatorWeightSetter->SetWeight(k_CarryLayer, 1, k_CarryLayerTime);
    // The state remains Dialogue through this delay and input remains off, so the player stands
    // still until startWalkToExit.
    Tweens::After(*this, m_DelayToStartWalkToExit, &Day04_01_GotoClean::startWalkToExit);
}

void Day04_01_GotoClean::startWalkToExit() {
    // Changed before the marker is switched on, because exitMarkerCallback drops entries in any
    // other state.
    setStateProgression(eStateProgression::WalkToExit);
    m_ExitMarker->Object().SetActive(true);
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    // The guard walks to the door alongside the player; no callback is passed, so no later step
    // waits for him.
    m_GuardData.CharacterMoveController->StartMove(m_GuardData.PathToDoor);
}

void Day04_01_GotoClean::exitMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToExit) return;
    m_ExitMarker->Hide();
    m_UniversalMainCameraController->IsWork = false;
    m_CamerasData.Exit->Activate();
    // Set before the walk begins, so the exit trigger is already accepted however soon the player
    // reaches it.
    setStateProgression(eStateProgression::WaitExitTrigger);
    m_Door->SetBool("IsOpen", true);
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    mover.SetInputWorks(false);
    // No arrival callback is passed: the level goes on when the player enters the exit trigger,
    // not when this walk ends.
    mover.StartMove(m_ExitMarker->Target());
}

void Day04_01_GotoClean::exitTriggerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WaitExitTrigger) return;
    setStateProgression(eStateProgression::Completed);
    // The progression is Completed already, while the level's own state is given
    // m_DelayToCompleted to follow.
    setState(eState::Completed, m_DelayToCompleted);
}

} // namespace Cellblock
