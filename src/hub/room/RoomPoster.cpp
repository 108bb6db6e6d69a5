/*
 * Sets the poster when enabled and again at each claim event, so a prize claimed during the visit
 * shows without re-entering.
 */
#include "hub/room/RoomPoster.h"

#include "hub/room/Prizes.h"

namespace Cellblock {

void RoomPoster::OnEnable() {
    refresh();
    Listen(DayRewardsData::DayRewardData::OnClaimedUpdated, &RoomPoster::refresh);
}

void RoomPoster::refresh() {
    if (m_Root) m_Root->SetActive(IsPrizeClaimed(GameConstants::eItemType::GirlPoster));
}

} // namespace Cellblock
