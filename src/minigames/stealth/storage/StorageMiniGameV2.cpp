/*
 * Adds the watched area to the shared storage part: a report of someone inside it leads to the
 * same fail() as running out of attempts.
 */
#include "minigames/stealth/storage/StorageMiniGameV2.h"

#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/storage/StorageCopV2.h"
#include "minigames/stealth/storage/StoragePC.h"

namespace Cellblock {

void StorageMiniGameV2::OnEnable() {
    StoragePartBase::OnEnable();
    if (m_CopLookTrigger) Listen(m_CopLookTrigger->OnTriggerUpdated, &StorageMiniGameV2::copLookTriggerUpdatedCallback);
}

void StorageMiniGameV2::startVariant() {
    m_PC->ShowPinCode();
}

void StorageMiniGameV2::fail() {
    // Checked before the scream, so that a late trigger report does not start it after the part
    // has ended.
    if (IsFinished()) return;
    if (m_Cop && m_PlayerMoveController) m_Cop->StartScream(m_PlayerMoveController->Object());
    // Switches the area off even when no cop is set to do it.
    if (m_CopLookTrigger) m_CopLookTrigger->Object().SetActive(false);
    completeFail();
}

void StorageMiniGameV2::copLookTriggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTrigger, SceneObject&) {
    if (i_IsHaveTrigger) fail();
}

} // namespace Cellblock
