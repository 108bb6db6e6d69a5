/*
 * Carries out the strike as a chain of callbacks: the marker's trigger starts a walk, the arrival
 * starts the strike animation, and that animation's Hit event puts the cop to sleep. The player's
 * input is off from the first link to the last.
 */
#include "minigames/stealth/storage/StoragePlayerV2.h"

#include "engine/animation/Animator.h"
#include "framework/util/Bound.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/storage/StorageCopV2.h"

namespace Cellblock {

void StoragePlayerV2::OnEnable() {
    Component::OnEnable();
    if (m_PlayerController) Listen(m_PlayerController->OnAnimationV1, &StoragePlayerV2::animationCallback);
    if (m_HitMarker && m_HitMarker->Trigger())
        Listen(m_HitMarker->Trigger()->OnTriggerUpdated, &StoragePlayerV2::hitMarkerUpdatedCallback);
}

void StoragePlayerV2::hitMarkerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTrigger, SceneObject&) {
    // Leaving the trigger also raises this event, and m_WasHit is never cleared here, so the walk
    // starts once at most.
    if (!i_IsHaveTrigger || m_WasHit) return;
    m_WasHit = true;
    // Only the Hit event turns the input on again, so the strike clip has to raise it.
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->StartMove(m_HitMarker->Target(), true, Bound(*this, &StoragePlayerV2::arrivedCallback),
                                      false);
}

void StoragePlayerV2::arrivedCallback() {
    m_PlayerController->Animator().SetTrigger(EnumName(eAnimatorParameters::CreateHit));
}

void StoragePlayerV2::animationCallback(CharacterController&, const std::string& i_Event) {
    if (i_Event != EnumName(eAnimatorEvents::Hit)) return;
    m_PlayerMoveController->SetInputWorks(true);
    if (m_Cop) m_Cop->StartSleep();
    m_HitHaptic.Haptic();
}

} // namespace Cellblock
