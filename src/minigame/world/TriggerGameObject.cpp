/*
 * Counts the target's colliders inside the volume and raises the event only when the count leaves
 * or returns to zero.
 */
#include "minigame/world/TriggerGameObject.h"

#include "engine/physics/Collider.h"
#include "minigame/characters/CharacterPlayerBase.h"

namespace Cellblock {

void TriggerGameObject::OnStart() {
    if (m_Target) return;
    if (const auto* player = Scene::Find<CharacterPlayerBase>()) m_Target = player->Object();
}

void TriggerGameObject::checkAndAddTrigger(const Collider& i_Other, int i_Add) {
    if (&i_Other.Object() != m_Target) return;
    const bool wasOccupied = IsHaveTrigger();
    // OnDisable zeroes the count, so an exit after it would give -1 and the next enter would still
    // read as empty.
    m_TriggerCount = std::max(0, m_TriggerCount + i_Add);
    if (IsHaveTrigger() != wasOccupied) OnTriggerUpdated.Raise(*this, IsHaveTrigger(), *m_Target);
}

} // namespace Cellblock
