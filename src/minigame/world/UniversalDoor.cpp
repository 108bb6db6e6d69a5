/*
 * Counts, for each character, how many of its colliders are inside the trigger, and sets the
 * animator's flag from those counts after each change.
 */
#include "minigame/world/UniversalDoor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigame/characters/CharacterBase.h"

namespace Cellblock {

bool UniversalDoor::IsOpen() const {
    return std::ranges::any_of(m_TriggerDatas,
                               [](const TriggerData& i_Data) { return i_Data.Character && i_Data.TriggerCount > 0; });
}

void UniversalDoor::addTrigger(const Collider& i_Other, int i_Add) {
    CharacterBase* character = i_Other.Object().Get<CharacterBase>();
    if (!character) return;

    // A character keeps a single entry, even at zero. One with two colliders passing through
    // counts 1, 2, 1, 0, so the first collider to leave doesn't shut the door on the second.
    const auto known =
        std::ranges::find_if(m_TriggerDatas, [&](const TriggerData& i_Data) { return i_Data.Character == character; });
    if (known != m_TriggerDatas.end())
        known->TriggerCount += i_Add;
    else
        m_TriggerDatas.push_back({character, i_Add});
    if (m_Animator) m_Animator->SetBool(k_IsOpen, IsOpen());
}

} // namespace Cellblock
