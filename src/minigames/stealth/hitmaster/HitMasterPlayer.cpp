/*
 * Turns the first blow into a ragdoll and one event; the flag, set before both, makes later blows
 * return early.
 */
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"

#include "minigame/characters/CharacterPlayerBase.h"

namespace Cellblock {

void HitMasterPlayer::Hit(Vec3 i_Dir) {
    if (m_IsDie) return;
    m_IsDie = true;
    Object().SetActive(true);
    m_DieForce.Dir = i_Dir + Vec3(0, m_DieForce.ForceY, 0);
    m_CharacterPlayerBase->StartRagdoll(m_DieForce);
    OnDamaged.Raise(*this, true);
}

} // namespace Cellblock
