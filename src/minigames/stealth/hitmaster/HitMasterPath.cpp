/*
 * Steps the camera rig along an ordered list of points with one index, from which the present
 * point, the next facing and the check point number are worked out. The list must be filled by
 * initRefs first. The index may run past the last point; the present point is then null, which
 * tells callers the path has ended.
 */
#include "minigames/stealth/hitmaster/HitMasterPath.h"

#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"

namespace Cellblock {

void HitMasterPath::initRefs() {
    m_HitMasterPathPoint.clear();
    for (HitMasterPathPoint* point : Object().GetAllInChildren<HitMasterPathPoint>(eSearch::IncludeInactive))
        m_HitMasterPathPoint.emplace_back(point);
}

void HitMasterPath::OnEnable() {
    Listen(HitMasterEnemy::OnDamaged, &HitMasterPath::enemyDamagedCallback);
}

void HitMasterPath::OnStart() {
    m_CharacterPlayer = Scene::Find<HitMasterPlayer>();
}

HitMasterPathPoint* HitMasterPath::pointAt(int i_Index) const {
    if (i_Index < 0 || i_Index >= int(m_HitMasterPathPoint.size())) return nullptr;
    return m_HitMasterPathPoint[std::size_t(i_Index)].Get();
}

HitMasterPathPoint* HitMasterPath::CurrentPath() const {
    return pointAt(m_CurrentIndex);
}

void HitMasterPath::enemyDamagedCallback(HitMasterEnemy& i_Enemy, bool) {
    // On the last kill the level may have ended the path already, and then there is no point to wake.
    const HitMasterPathPoint* point = CurrentPath();
    // The damage event is shared by all thugs, so only a hit on one of the present point's own
    // wakes that point.
    if (point && point->HaveEnemy(i_Enemy) && m_CharacterPlayer) point->ActivateAllEnemy(*m_CharacterPlayer);
}

void HitMasterPath::NextPoint() {
    m_CurrentIndex += 1;
    for (int i = 0; i < int(m_HitMasterPathPoint.size()); ++i) {
        HitMasterPathPoint* point = pointAt(i);
        point->Object().SetActive(true);
        // Points already passed are switched on again too. With thugs standing at 3 and 5 and the
        // index now 1, points 0 to 3 show and 4 onwards stay as they were.
        if (i >= m_CurrentIndex && !point->IsFree()) break;
    }
}

Quat HitMasterPath::GetNextPointRotation(Quat i_Default) const {
    const HitMasterPathPoint* current = CurrentPath();
    if (!current) return i_Default;
    const HitMasterPathPoint* following = pointAt(m_CurrentIndex + 1);
    if (!following) return current->Object().Rotation();
    if (!following->IsFree()) return following->Object().Rotation();
    return LookRotation(following->Object().Position() - current->Object().Position());
}

MiniGameBase::eCheckPoint HitMasterPath::HitMasterPathPointToCheckPoint(const HitMasterPathPoint* i_Point) const {
    if (!i_Point || !i_Point->IsCheckPoint()) return MiniGameBase::eCheckPoint::NoCheckPoint;
    int fights = 0;
    for (const Ref<HitMasterPathPoint>& point : m_HitMasterPathPoint) {
        if (point && point->IsCheckPoint()) ++fights;
        if (point == i_Point) break;
    }
    // The count itself becomes the enum value, so a twelfth fight still gives CheckPoint_10.
    return MiniGameBase::eCheckPoint(std::min(fights, int(MiniGameBase::eCheckPoint::CheckPoint_10)));
}

MiniGameBase::eCheckPoint HitMasterPath::HitMasterPathPointToCheckPoint() const {
    return HitMasterPathPointToCheckPoint(CurrentPath());
}

void HitMasterPath::ActivateCheckPoint(MiniGameBase::eCheckPoint i_Checkpoint) {
    int left = int(i_Checkpoint);
    while (HitMasterPathPoint* point = CurrentPath()) {
        // The starting point counts as the first fight. With fights at 0 and 2, CheckPoint_02
        // hides 0 and 1 and stops on 2.
        if (left <= 1) {
            point->Object().SetActive(true);
            return;
        }
        point->Object().SetActive(false);
        m_CurrentIndex += 1;
        if (const HitMasterPathPoint* next = CurrentPath(); next && next->IsCheckPoint()) left -= 1;
    }
}

} // namespace Cellblock
