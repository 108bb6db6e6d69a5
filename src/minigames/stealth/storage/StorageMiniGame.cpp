/*
 * Fails the walking-cop variant once: the cop turns to the player and screams, then the shared
 * failure is completed.
 */
#include "minigames/stealth/storage/StorageMiniGame.h"

#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/storage/StorageCop.h"

namespace Cellblock {

void StorageMiniGame::fail() {
    if (IsFinished()) return;
    if (m_Cop && m_PlayerMoveController) m_Cop->StartScream(m_PlayerMoveController->Object());
    completeFail();
}

} // namespace Cellblock
