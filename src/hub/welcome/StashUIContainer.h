#pragma once

#include "framework/Game.h"
#include "framework/config/DayRewardsData.h"

namespace Cellblock {

class StashUIGraphics;

/// One prize in the vault: won, ready to be claimed for a video, or still closed.
class StashUIContainer final : public Component {
public:
    using DownToDescriptionEvent = std::function<void(GameConstants::eItemType)>;

    static constexpr const char* k_GetStashRVTitle = "CLAIM VAULT?";
    static constexpr const char* k_RVText = "Watch";

    Ref<StashUIGraphics> m_Close, m_Open, m_CanClaim;

    /// The record must be the configuration's own.
    void Init(const DayRewardsData::DayRewardData& i_Reward, DownToDescriptionEvent i_DownToDescription);
    void DownClaim();
    void DownToDescription();

private:
    void refresh();

    DownToDescriptionEvent m_DownToDescriptionEvent;
    const DayRewardsData::DayRewardData* m_DayRewardData = nullptr;
};

} // namespace Cellblock
