/*
 * Switches off the ragdoll's object a few frames after the start, if asked to.
 */
#include "minigame/characters/CharacterDisablePuppet.h"

#include "engine/physics/Ragdoll.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

void CharacterDisablePuppet::OnStart() {
    if (m_IsWork) StartRoutine(disableRagdoll());
}

Routine CharacterDisablePuppet::disableRagdoll() {
    co_await WaitFrames(3);
    // The skin is looked up after the wait, so one swapped in meanwhile is the one affected. The
    // ragdoll is deactivated, not destroyed.
    if (m_Cahracter && m_Cahracter->Skin()->Ragdoll) m_Cahracter->Skin()->Ragdoll->Object().SetActive(false);
}

void CharacterDisablePuppet::initRef() {
    m_Cahracter = Object().Get<CharacterBase>();
}

} // namespace Cellblock
