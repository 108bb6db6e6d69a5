/*
 * Passes a door's state to an animator bool and plays its effect; without an animator, IsOpen
 * stays false even after SetIsOpen(true).
 */
#include "minigame/world/LockerDoor.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace Cellblock {

bool LockerDoor::IsOpen() const {
    return m_Animator && m_Animator->GetBool(k_Open);
}

void LockerDoor::SetIsOpen(bool i_IsOpen) {
    if (m_Animator) m_Animator->SetBool(k_Open, i_IsOpen);
}

void LockerDoor::PlayChangeClothEffect() {
    if (m_ChangeClothEffect) m_ChangeClothEffect->Play();
}

} // namespace Cellblock
