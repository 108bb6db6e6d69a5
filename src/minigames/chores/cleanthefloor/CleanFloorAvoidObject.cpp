/*
 * Passes one bump on to the attached prisoners and the shaken objects, then announces it to the
 * whole game.
 */
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"

#include "engine/tween/Tweens.h"
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPrisoner.h"

namespace Cellblock {

void CleanFloorAvoidObject::Triggered() {
    for (const auto& prisoner : m_AttachedPrisoners) {
        if (prisoner) prisoner->OnAvoidObjectTriggered();
    }
    for (const auto& object : m_AnimateObjects) {
        if (object)
            Tweens::ShakeRotation(object, m_ShakeRotationPower, m_ShakeRotationDuration, m_ShakeRotationVibration,
                                  m_ShakeRotationRandomness);
    }
    // Raised last, so the reactions to the final bump have begun before the loss it causes is
    // handled.
    OnTriggered.Raise();
}

} // namespace Cellblock
