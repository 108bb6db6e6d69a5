/*
 * Poses a prisoner by his type once the level starts, then plays a reaction when he is bumped or
 * the floor is done. The type picks both the bool for the pose and the trigger for the reaction.
 */
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPrisoner.h"

#include "engine/animation/Animator.h"
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"

namespace Cellblock {

void CharacterCleanTheFloorPrisoner::OnEnable() {
    Listen(CleanTheFloor::OnFloorCleaned, &CharacterCleanTheFloorPrisoner::OnFloorCleaned);
}

void CharacterCleanTheFloorPrisoner::OnStart() {
    StartRoutine(settle());
}

Routine CharacterCleanTheFloorPrisoner::settle() {
    co_await EndOfFrame{};
    m_Animator->SetBool("Sit", m_Type == eType::Sitting);
    m_Animator->SetBool("Lay", m_Type == eType::Laying);
    m_Animator->SetBool("Stay", m_Type == eType::Staying);
    // The animator gets a frame with the new bools before the parent changes.
    co_await NextFrame{};
    if (m_NewParent) Object().SetParent(m_NewParent.Get());
}

void CharacterCleanTheFloorPrisoner::OnAvoidObjectTriggered() {
    react("_Fail");
}

void CharacterCleanTheFloorPrisoner::OnFloorCleaned() {
    react("_Success");
}

void CharacterCleanTheFloorPrisoner::react(const char* i_Suffix) {
    // Indexed by eType, so the order must match it. Staying is 2, which with "_Fail" gives
    // "Stand_Fail", although its pose bool is "Stay".
    static constexpr const char* k_Names[] = {"Sit", "Lay", "Stand"};
    m_Animator->SetTrigger(std::string(k_Names[int(m_Type)]) + i_Suffix);
}

} // namespace Cellblock
