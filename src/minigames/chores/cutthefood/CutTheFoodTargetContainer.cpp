/*
 * Picks which of a slot's foods is active, with the objects' own active flags as the only record
 * of the choice.
 */
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"

#include "engine/core/Random.h"

namespace Cellblock {

CutTheFoodTarget* CutTheFoodTargetContainer::Current() {
    // Tests the food's own flag, not its parents', so the spawner can read the offsets while the
    // slot is still hidden.
    for (const Ref<CutTheFoodTarget>& target : m_Targets)
        if (target && target->Object().IsActiveSelf()) return target.Get();
    if (m_Targets.empty() || !m_Targets.front()) return nullptr;
    m_Targets.front()->Object().SetActive(true);
    return m_Targets.front().Get();
}

CutTheFoodTargetContainer::eTargetType CutTheFoodTargetContainer::CurrentType() {
    const CutTheFoodTarget* current = Current();
    return current ? current->TargetType() : eTargetType::Carrot;
}

void CutTheFoodTargetContainer::SetCurrentType(eTargetType i_Type) {
    for (const Ref<CutTheFoodTarget>& target : m_Targets)
        if (target) target->Object().SetActive(target->TargetType() == i_Type);
}

void CutTheFoodTargetContainer::InitRandomSimple() {
    if (m_Simples.empty()) return;
    SetCurrentType(m_Simples[size_t(Random::Range(0, int(m_Simples.size())))]);
}

} // namespace Cellblock
