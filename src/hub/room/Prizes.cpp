/*
 * Reads the day rewards straight from the loaded settings at each call, so a claim shows up in the
 * next answer without any copy to refresh.
 */
#include "hub/room/Prizes.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

namespace Cellblock {

const DayRewardsData& Prizes() {
    return GameConfig::Instance().Settings.DayRewards;
}

bool IsPrizeClaimed(GameConstants::eItemType i_Item) {
    const DayRewardsData::DayRewardData* prize = Prizes().Find(i_Item);
    return prize && prize->Claimed();
}

} // namespace Cellblock
