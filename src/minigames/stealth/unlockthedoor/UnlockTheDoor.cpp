/*
 * Directs the level from the walk to the door, through its locks one after another, to the exit.
 * The steps run GotoDoor, AnimationToTargetDoor, Idle and UnlockDoor, and the callbacks check the
 * current step so that late or repeated input does nothing. The player's marker, the hint button
 * and drags move it on; each opened lock raises the index, and when no lock is left the leave
 * routine plays the ending.
 */
#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"

#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/UnlockTheDoorData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigames/stealth/unlockthedoor/Screen_UnlockTheDoor.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

Ref<UnlockSystem> UnlockTheDoor::CurrentUnlockSystem() const {
    // An index past the end means that every lock is open, and callers take null as that sign.
    return m_UnlockSystemIndex < m_UnlockSystems.size() ? m_UnlockSystems[m_UnlockSystemIndex] : nullptr;
}

void UnlockTheDoor::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &UnlockTheDoor::hintClosedCallback);
    Listen(Screen_UnlockTheDoor::OnHintUnlockTheDoor, &UnlockTheDoor::hintUnlockTheDoorCallback);
    Listen(ButtonJoystickBase::DragListeners, &UnlockTheDoor::dragCallback);
    ListenToMarker(*this, m_Marker, &UnlockTheDoor::markerUpdatedCallback);
    // All locks are listened to from the start, though they are shown one at a time.
    for (const Ref<UnlockSystem>& lock : m_UnlockSystems)
        Listen(lock->OnUnlockCompleted, &UnlockTheDoor::unlockCompletedCallback);
}

void UnlockTheDoor::OnStart() {
    MiniGameBase::OnStart();
    m_PlayerMoveController->SetInputWorks(true);
    const auto zone = UniversalMainCameraController::eDay2CameraName::HallwayTurn;
    CameraRoot().StartFollowToPlayer(*m_Day2MainCameraController->GetCameraAnimation(EnumName(zone)), true);
    // A lock prepares its puzzle when it is enabled, so each stays off until showLock turns it on.
    for (const Ref<UnlockSystem>& lock : m_UnlockSystems) lock->Object().SetActive(false);
}

void UnlockTheDoor::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::GotoDoor) SkipToMarker(*this, m_Player->Object(), *m_Marker);
}

void UnlockTheDoor::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression);
}

Routine UnlockTheDoor::showLock() {
    co_await WaitIfPositive(m_DelayToShowUnlockSystem);
    if (UnlockSystem* lock = CurrentUnlockSystem()) lock->Object().SetActive(true);
}

Routine UnlockTheDoor::leave() {
    // Both poses are ended before the door opens; the walk out starts after a second delay, so
    // that the door has time to move.
    m_Player->Animator().SetBool(k_UnlockDoor, false);
    m_Player->Animator().SetBool(CharacterPlayerBase::k_Walk, false);
    co_await WaitIfPositive(m_DelayToOpenDoor);
    m_Door->SetTrigger("Open");
    co_await WaitIfPositive(m_DelayToGoExit);
    m_PlayerMoveController->StartMove(m_ExitPath);
    // The completed state is given its own delay, counted from the start of the walk out rather
    // than from the arrival.
    setState(eState::Completed, m_DelayToCompleted);
}

void UnlockTheDoor::hintClosedCallback() {
    SetState(eState::Playing);
    setStateProgression(eStateProgression::GotoDoor);
}

void UnlockTheDoor::markerUpdatedCallback() {
    // Leaving GotoDoor below makes this a single walk, even if the marker reports the player
    // again.
    if (m_StateProgression != eStateProgression::GotoDoor) return;
    m_CameraDatas.Idle->Activate();
    setStateProgression(eStateProgression::AnimationToTargetDoor);
    WalkToMarkerTarget(*m_PlayerMoveController, *m_Marker, Bound(*this, &UnlockTheDoor::arrivedCallback));
}

void UnlockTheDoor::arrivedCallback() {
    // The pose at the door starts on arrival, but no lock appears until the player presses the
    // hint.
    m_Player->Animator().SetBool(k_UnlockDoor, true);
    setStateProgression(eStateProgression::Idle);
}

void UnlockTheDoor::hintUnlockTheDoorCallback() {
    if (m_StateProgression != eStateProgression::Idle) return;
    setStateProgression(eStateProgression::UnlockDoor);
    StartRoutine(showLock());
    m_CameraDatas.Playing->Activate();
}

void UnlockTheDoor::dragCallback(Vec2 i_Drag, float, Vec2) {
    // The step stays UnlockDoor between locks. A drag then reaches a lock that is not working yet
    // and ignores it, and after the last lock there is none to move.
    if (m_StateProgression != eStateProgression::UnlockDoor) return;
    if (UnlockSystem* lock = CurrentUnlockSystem())
        lock->MoveKey(i_Drag.x * GameConfig::Instance().MiniGames.UnlockTheDoor.InputSensitivy);
}

void UnlockTheDoor::unlockCompletedCallback() {
    // Raised first, so that CurrentUnlockSystem already means the next lock. With two locks, the
    // first opening gives index 1 and shows the second; the next gives 2, finds none and starts
    // the exit.
    ++m_UnlockSystemIndex;
    m_HapticData.Unlock.Haptic();
    if (CurrentUnlockSystem()) {
        // The animator gets the same index, so the player's pose can differ from lock to lock.
        m_Player->Animator().SetInteger(k_UnlockDoorIndex, int(m_UnlockSystemIndex));
        StartRoutine(showLock());
    } else {
        StartRoutine(leave());
    }
}

} // namespace Cellblock
