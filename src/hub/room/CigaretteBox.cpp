/*
 * Creates a cigarette in the packet and remembers it as the one in use, on demand or only when
 * there is none.
 */
#include "hub/room/CigaretteBox.h"

#include "minigames/chores/smoking/Cigarette.h"

namespace Cellblock {

void CigaretteBox::SpawnNewCigaretteIfNeed() {
    if (!CurrentCigarette) SpawnNewCigarette();
}

void CigaretteBox::SpawnNewCigarette() {
    // Sharing the place's parent makes the copied local position and rotation land exactly on it.
    CurrentCigarette = Instantiate(m_CigaretteTemplate, m_CigarettePlace->Parent());
    SceneObject& cigarette = CurrentCigarette->Object();
    cigarette.SetLocalPosition(m_CigarettePlace->LocalPosition());
    cigarette.SetLocalRotation(m_CigarettePlace->LocalRotation());
    cigarette.SetActive(true);
}

} // namespace Cellblock
