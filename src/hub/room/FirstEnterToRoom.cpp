/*
 * Shows the speech on the player's head for a set time, and tells listeners before it appears and
 * after it is told to hide.
 */
#include "hub/room/FirstEnterToRoom.h"

#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

Routine FirstEnterToRoom::sequence() {
    co_await WaitFrames(2);
    OnStateUpdated.Raise(*this, true);
    // The head is looked up after the two-frame wait, not when the sequence is requested.
    m_Root->SetParent(m_Player->Skin()->Head);
    m_Root->SetWorldPose(m_Player->Skin()->Head->WorldPose());
    m_Root->SetActive(true);
    co_await Seconds{m_ShowTime};
    m_Bubble->Hide(true);
    OnStateUpdated.Raise(*this, false);
}

} // namespace Cellblock
