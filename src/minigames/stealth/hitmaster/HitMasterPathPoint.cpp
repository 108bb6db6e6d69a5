/*
 * Answers for the group of thugs gathered below one path point and passes the alarm on to each of
 * them.
 */
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"

#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

namespace Cellblock {

void HitMasterPathPoint::initRefs() {
    m_Enemies.clear();
    for (HitMasterEnemy* enemy : Object().GetAllInChildren<HitMasterEnemy>(eSearch::IncludeInactive))
        m_Enemies.emplace_back(enemy);
}

// An empty list and null entries count as free. Dead thugs stay in the list, so a cleared point is
// still a check point and the numbering holds.
bool HitMasterPathPoint::IsFree() const {
    return std::ranges::none_of(m_Enemies,
                                [](const Ref<HitMasterEnemy>& i_Enemy) { return i_Enemy && !i_Enemy->IsDie(); });
}

bool HitMasterPathPoint::HaveEnemy(const HitMasterEnemy& i_Enemy) const {
    return std::ranges::any_of(m_Enemies, [&i_Enemy](const Ref<HitMasterEnemy>& i_Each) { return i_Each == &i_Enemy; });
}

void HitMasterPathPoint::ActivateAllEnemy(HitMasterPlayer& i_CharacterPlayer) const {
    for (const Ref<HitMasterEnemy>& enemy : m_Enemies)
        if (enemy) enemy->Activate(i_CharacterPlayer);
}

} // namespace Cellblock
