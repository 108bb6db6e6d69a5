#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"
#include "framework/config/GameConstants.h"

#include <string>
#include <vector>

namespace Cellblock {

/// The prizes, in display order.
struct DayRewardsData {
    /// One prize. Its state is stored, not held, so it can be changed through a constant record.
    struct DayRewardData {
        /// The prize, and whether it is now claimed.
        static inline Global<Event<const DayRewardData&, bool>> OnClaimedUpdated;

        GameConstants::eItemType ItemType = GameConstants::eItemType::Cigs;
        Sprite Icon;
        Sprite IconWhite;
        Sprite BG;
        std::string Name;
        std::string Description;

        /// The stem of its stored keys.
        std::string PlayerPrefName() const;
        /// 0 to 1.
        float Progression() const;
        void SetProgression(float i_Progression) const;
        bool ProgressionCompleted() const { return Progression() > 0.99f; }
        bool Claimed() const;
        void SetClaimed(bool i_Claimed) const;
        bool WasClaimAnimation() const;
        void SetWasClaimAnimation(bool i_Was) const;
    };

    std::vector<DayRewardData> m_DayRewards;

    int Count() const { return static_cast<int>(m_DayRewards.size()); }
    /// A negative index counts as 0, and a large one wraps round. Throws when there are no prizes.
    const DayRewardData& GetDayRewardData(int i_Index) const;
    /// The prize of that type, else the first one. Throws when there are no prizes.
    const DayRewardData& GetDayRewardData(GameConstants::eItemType i_ItemType) const;
    /// The prize of that type, or null.
    const DayRewardData* Find(GameConstants::eItemType i_ItemType) const;

    /// The first prize that is complete and unclaimed, or null.
    const DayRewardData* GetCanClaimInWelcomeScreen() const;
    int GetCanClaimInWelcomeScreenCount() const;
    /// Whether the prize at the index, clamped into the list, is complete and unclaimed.
    bool IsCanClaimInWelcomeScreen(int i_Index) const;
    bool IsCanClaimInWelcomeScreen(const DayRewardData& i_Reward) const;
    /// The first claimed prize whose claim animation has not been shown, or null.
    const DayRewardData* GetNoClaimAnimation() const;
    /// Marks the claim animation of every claimed prize as shown.
    void ClearGoToClaimAnimation() const;
};

} // namespace Cellblock
