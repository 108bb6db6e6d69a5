/*
 * Switches a knife's blade colliders between trigger and solid, and keeps one knife of a set
 * active by turning the whole set off before the chosen one goes on.
 */
#include "minigames/yard/drawfight/Knife.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

void Knife::ToggleTrigger(bool i_IsTrigger) {
    for (const Ref<Collider>& collider : m_SliceTrigger)
        if (collider) collider->SetTrigger(i_IsTrigger);
}

Knife* KnifeSelector::SelectedKnife() const {
    const bool isInside = SelectedKnifeIndex >= 0 && SelectedKnifeIndex < int(m_Knifes.size());
    return isInside ? m_Knifes[std::size_t(SelectedKnifeIndex)].Get() : nullptr;
}

void KnifeSelector::SelectItem(int i_Index) {
    // This check comes before DisableAll, so an index outside the set leaves the current knife
    // showing.
    if (i_Index < 0 || i_Index >= int(m_Knifes.size())) return;
    DisableAll();
    m_Knifes[std::size_t(i_Index)]->Object().SetActive(true);
    SelectedKnifeIndex = i_Index;
}

void KnifeSelector::DisableAll() {
    for (const Ref<Knife>& knife : m_Knifes)
        if (knife) knife->Object().SetActive(false);
}

} // namespace Cellblock
