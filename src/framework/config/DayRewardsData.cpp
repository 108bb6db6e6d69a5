/*
 * Holds the prizes' progress and claim flags in stored preferences, under keys built from the item
 * type, so records of the same type share one state. A prize becomes claimable when its
 * progression is complete, stops being so once claimed, and then waits for its claim animation to
 * be marked as shown. The list queries read that stored state afresh at each call.
 */
#include "framework/config/DayRewardsData.h"

#include "framework/storage/StoredFlag.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {

namespace {

using DayRewardData = DayRewardsData::DayRewardData;

// Each key is one of these followed by the prize's stem.
constexpr const char* k_ProgressionPrefix = "dayRewardPrizeProgression";
constexpr const char* k_ClaimedPrefix = "claimed";
constexpr const char* k_ClaimAnimationPrefix = "claimAnimation";

bool canClaim(const DayRewardData& i_Reward) {
    return i_Reward.ProgressionCompleted() && !i_Reward.Claimed();
}

} // namespace

std::string DayRewardData::PlayerPrefName() const {
    // The enumerator's name is part of the key: Cigs is claimed under "claimeddayRewardPrizeCigs".
    // Renaming an enumerator or a prefix orphans what players have stored.
    return "dayRewardPrize" + EnumName(ItemType);
}

float DayRewardData::Progression() const {
    return Preferences::GetFloat(k_ProgressionPrefix + PlayerPrefName());
}

void DayRewardData::SetProgression(float i_Progression) const {
    Preferences::SetFloat(k_ProgressionPrefix + PlayerPrefName(), i_Progression);
}

bool DayRewardData::Claimed() const {
    return GetStoredFlag(k_ClaimedPrefix + PlayerPrefName());
}

void DayRewardData::SetClaimed(bool i_Claimed) const {
    SetStoredFlag(k_ClaimedPrefix + PlayerPrefName(), i_Claimed);
    // Raised after the store, so a listener that queries the prize sees the new state. It is
    // raised even if the flag did not change.
    OnClaimedUpdated.Raise(*this, Claimed());
}

bool DayRewardData::WasClaimAnimation() const {
    return GetStoredFlag(k_ClaimAnimationPrefix + PlayerPrefName());
}

void DayRewardData::SetWasClaimAnimation(bool i_Was) const {
    SetStoredFlag(k_ClaimAnimationPrefix + PlayerPrefName(), i_Was);
}

const DayRewardData& DayRewardsData::GetDayRewardData(int i_Index) const {
    // With 3 prizes, 7 gives 1 and -2 gives 0. The inner max avoids a modulo by zero, leaving
    // at(0) to throw on an empty list.
    return m_DayRewards.at(static_cast<std::size_t>(std::max(i_Index, 0) % std::max(Count(), 1)));
}

const DayRewardData& DayRewardsData::GetDayRewardData(GameConstants::eItemType i_ItemType) const {
    const DayRewardData* reward = Find(i_ItemType);
    return reward ? *reward : m_DayRewards.at(0);
}

const DayRewardData* DayRewardsData::Find(GameConstants::eItemType i_ItemType) const {
    return FindFirst(m_DayRewards, &DayRewardData::ItemType, i_ItemType);
}

const DayRewardData* DayRewardsData::GetCanClaimInWelcomeScreen() const {
    return FindFirst(m_DayRewards, canClaim);
}

int DayRewardsData::GetCanClaimInWelcomeScreenCount() const {
    return static_cast<int>(std::ranges::count_if(m_DayRewards, canClaim));
}

bool DayRewardsData::IsCanClaimInWelcomeScreen(int i_Index) const {
    // Only the upper end is clamped here; GetDayRewardData turns a negative index into 0.
    return Count() > 0 && canClaim(GetDayRewardData(std::min(i_Index, Count() - 1)));
}

bool DayRewardsData::IsCanClaimInWelcomeScreen(const DayRewardData& i_Reward) const {
    // Looked up again by type, so a record whose type is not in the list is never claimable,
    // whatever is stored for it.
    const DayRewardData* reward = Find(i_Reward.ItemType);
    return reward && canClaim(*reward);
}

const DayRewardData* DayRewardsData::GetNoClaimAnimation() const {
    return FindFirst(m_DayRewards,
                     [](const DayRewardData& i_Reward) { return i_Reward.Claimed() && !i_Reward.WasClaimAnimation(); });
}

void DayRewardsData::ClearGoToClaimAnimation() const {
    // Unclaimed prizes are skipped, so their animation is still due once they are claimed.
    for (const DayRewardData& reward : m_DayRewards)
        if (reward.Claimed()) reward.SetWasClaimAnimation(true);
}

} // namespace Cellblock
