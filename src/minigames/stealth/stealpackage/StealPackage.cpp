/*
 * Runs the mission from free walking to its result. Entering the marker's trigger takes control
 * from the player and walks them to the marker's target; on arrival the claw game starts, and its
 * result sets the mission's state after a delay. The storage state moves from Idle to MiniGame
 * once and is not set back here.
 */
#include "minigames/stealth/stealpackage/StealPackage.h"

#include "engine/cameras/VirtualCamera.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/Marker.h"

namespace Cellblock {

void StealPackage::OnEnable() {
    MiniGameBase::OnEnable();
    if (m_MarkerMiniGame && m_MarkerMiniGame->Trigger())
        Listen(m_MarkerMiniGame->Trigger()->OnTriggerUpdated, &StealPackage::triggerMiniGameUpdatedCallback);
}

void StealPackage::OnStart() {
    MiniGameBase::OnStart();
    if (m_Camera) m_Camera->SetEnabled(true);
    m_PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void StealPackage::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateStorage == eStateStorage::Idle)
        m_PlayerMoveController->Object().SetPosition(m_MarkerMiniGame->Object().Position());
}

void StealPackage::triggerMiniGameUpdatedCallback(TriggerGameObject&, bool i_IsHaveTrigger, SceneObject&) {
    // Leaving the trigger is ignored, and so is a second entry, which would otherwise start
    // another walk and another claw game.
    if (!i_IsHaveTrigger || m_StateStorage != eStateStorage::Idle) return;
    m_StateStorage = eStateStorage::MiniGame;
    m_MarkerMiniGame->Hide();
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->StartMove(m_MarkerMiniGame->Target(), true, Bound(*this, &StealPackage::arrivedCallback),
                                      false);
}

void StealPackage::arrivedCallback() {
    // The callback holds a reference that it tests, not a bare this, because the result may come
    // after the mission is destroyed.
    const Ref<StealPackage> self = *this;
    m_StealPackageMiniGame->StartMiniGame(*m_PlayerMoveController,
                                          [self](MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Result) {
                                              if (self) self->partCompletedCallback(i_Result);
                                          });
}

void StealPackage::partCompletedCallback(MiniGamePartBase::eCompletedType i_Result) {
    // Results other than these two leave the mission's state as it is.
    if (i_Result == MiniGamePartBase::eCompletedType::Victory) setState(eState::Completed, m_DelayWin);
    if (i_Result == MiniGamePartBase::eCompletedType::FailGameplay) setState(eState::Fail, m_DelayFail);
}

} // namespace Cellblock
