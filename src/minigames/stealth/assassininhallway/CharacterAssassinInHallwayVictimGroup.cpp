/*
 * Picks one of the listed outfits when enabled, and clears the animator's police flag on each skin
 * update, where the officer sets it.
 */
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictimGroup.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {

void CharacterAssassinInHallwayVictimGroup::SkinUpdated() {
    CharacterAssassinInHallwayBase::SkinUpdated();
    Animator().SetBool(EnumName(eParameter::IsPolice), false);
}

void CharacterAssassinInHallwayVictimGroup::OnEnable() {
    CharacterAssassinInHallwayBase::OnEnable();
    WearOneOf(*m_Character, m_SkinNames);
}

} // namespace Cellblock
