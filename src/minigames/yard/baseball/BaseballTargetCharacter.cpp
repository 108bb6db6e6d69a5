/*
 * Adds the ragdoll to the base target's hit and reset. The base runs first, so flag and colliders
 * change even without a character.
 */
#include "minigames/yard/baseball/BaseballTargetCharacter.h"

#include "minigame/characters/CharacterController.h"

namespace Cellblock {

void BaseballTargetCharacter::Hit() {
    BaseballTargetBase::Hit();
    if (m_CharacterController) m_CharacterController->StartRagdoll();
}

void BaseballTargetCharacter::Reset() {
    BaseballTargetBase::Reset();
    if (m_CharacterController) m_CharacterController->ResetRagdoll();
}

} // namespace Cellblock
