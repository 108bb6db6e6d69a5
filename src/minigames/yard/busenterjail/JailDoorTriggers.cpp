/*
 * Reacts to tagged prisoners entering two trigger volumes: one opens the doors for whoever comes,
 * the other reports to BusEnterJail for the player alone.
 */
#include "minigames/yard/busenterjail/JailDoorTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/config/eTags.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"

namespace Cellblock {

void JailBuilding::OnTriggerEnter(Collider& i_Other) {
    if (i_Other.Object().HasTag(eTags::BusEnterJailPrisoner)) m_Animator->SetBool(k_OpenDoors, true);
}

void EnterToJailTrigger::OnTriggerEnter(Collider& i_Other) {
    if (!i_Other.Object().HasTag(eTags::BusEnterJailPrisoner)) return;
    const auto* prisoner = i_Other.Object().Get<BusEnterJailPrisoner>();
    // The tag alone doesn't prove that the component is there, hence the null check before asking
    // who he is.
    if (prisoner && prisoner->IsPlayer()) m_BusEnterJail->PlayerEnterToJailCompleted();
}

} // namespace Cellblock
