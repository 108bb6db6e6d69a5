/*
 * Runs what the storage variants share: a trigger opens the keypad, the right code wins, and
 * running out of attempts goes to fail(), which the variants override. The state moves from
 * MiniGame to PinCode while the keypad is open and back when it is left. The finished flag is
 * raised by the first result, win or failure, and a later one is dropped.
 */
#include "minigames/stealth/storage/StoragePartBase.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/storage/StoragePC.h"
#include "minigames/stealth/storage/StoragePinCode.h"

namespace Cellblock {

void StoragePartBase::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    if (m_StoragePinCode) {
        Listen(m_StoragePinCode->OnAttemptsOver, &StoragePartBase::attemptsOverCallback);
        Listen(m_StoragePinCode->OnCorrectEntered, &StoragePartBase::correctEnteredCallback);
        Listen(m_StoragePinCode->OnExit, &StoragePartBase::exitCallback);
    }
    if (m_TriggerPin && m_TriggerPin->Trigger())
        Listen(m_TriggerPin->Trigger()->OnTriggerUpdated, &StoragePartBase::triggerPinUpdatedCallback);
}

void StoragePartBase::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    switchCamera(m_CamerasData.MiniGame, true);
    switchCamera(m_CamerasData.PinCode, false);
    // The keypad is reset before its code is read, so the computer is given the code that holds
    // after the reset. The variant starts after that, since it may show the PIN page at once.
    m_StoragePinCode->Reset(m_PinData.NumberAmount, m_PinData.AttempAmount);
    m_PC->SetPinCode(m_StoragePinCode->PinCode());
    startVariant();
    m_State = eState::MiniGame;
}

void StoragePartBase::completeFail() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // report another result.
    if (std::exchange(m_IsFinished, true)) return;
    if (m_PlayerMoveController) {
        m_PlayerMoveController->SetInputWorks(false);
        m_PlayerMoveController->SetIdle();
    }
    switchCamera(m_CamerasData.LevelFail, true);
    if (m_WrongRoot) m_WrongRoot->SetActive(true);
    completed(eCompletedType::FailGameplay);
}

void StoragePartBase::switchCamera(const Ref<VirtualCamera>& i_Camera, bool i_IsOn) const {
    if (i_Camera) i_Camera->SetEnabled(i_IsOn);
}

void StoragePartBase::triggerPinUpdatedCallback(TriggerGameObject&, bool i_IsHaveTrigger, SceneObject&) {
    // Leaving the trigger, entering it with the keypad already open, and entering it after the end
    // are all ignored.
    if (!i_IsHaveTrigger || m_State != eState::MiniGame || m_IsFinished) return;
    m_State = eState::PinCode;
    switchCamera(m_CamerasData.PinCode, true);
    m_PlayerMoveController->SetInputWorks(false);
    // With input off, the player is walked to the marker's target while the keypad opens.
    m_PlayerMoveController->StartMove(m_TriggerPin->Target(), true, {}, false);
    m_StoragePinCode->StartEnterPinCode();
}

void StoragePartBase::exitCallback() {
    StartRoutine(returnToMiniGame());
}

Routine StoragePartBase::returnToMiniGame() {
    // State, camera and input are given back on the next frame, not within the keypad's own exit
    // event.
    co_await NextFrame{};
    m_State = eState::MiniGame;
    switchCamera(m_CamerasData.PinCode, false);
    m_PlayerMoveController->SetInputWorks(true);
}

void StoragePartBase::correctEnteredCallback() {
    if (std::exchange(m_IsFinished, true)) return;
    switchCamera(m_CamerasData.LevelVictory, true);
    if (m_LevelWinData.Door) m_LevelWinData.Door->SetIsOpen(true);
    const Ref<PlayerMoveController> mover = m_PlayerMoveController;
    const Ref<SceneObject> path = m_LevelWinData.ExitPath;
    // Victory is reported below without waiting for this walk. The timer holds its own references
    // and checks them, as the player or the path may be gone when it fires.
    Tweens::After(*this, m_LevelWinData.DelayToExtit, [mover, path] {
        if (mover && path) mover->StartMove(path, true, {}, false);
    });
    completed(eCompletedType::Victory);
}

void StoragePartBase::attemptsOverCallback() {
    // Goes through the virtual call, so that the variant can make its cop scream before the
    // failure is completed.
    fail();
}

} // namespace Cellblock
