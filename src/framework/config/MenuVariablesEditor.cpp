/*
 * Turns the slot where a reward wheel stopped into a coin total or a prize's new progress.
 */
#include "framework/config/MenuVariablesEditor.h"

namespace Cellblock {

int MenuVariablesEditor::DayCompletedData::RewardMoneyData::GetReward(int i_Index, int i_CoinCount) const {
    switch (i_Index) {
    case 0: return i_CoinCount * Reward1;
    case 1: return i_CoinCount * Reward2;
    // The middle slot is a percentage on top: 40 coins at 15 give 40 + 6 = 46.
    case 2: return i_CoinCount + RoundToInt(static_cast<double>(i_CoinCount) * Reward3 / 100);
    case 3: return i_CoinCount * Reward4;
    case 4: return i_CoinCount * Reward5;
    default: return i_CoinCount * 2;
    }
}

float MenuVariablesEditor::DayCompletedData::RewardItemData::GetReward(int i_Index, float i_ItemNow) const {
    const std::array percents{Reward1, Reward2, Reward3, Reward4, Reward5};
    // An index outside the five slots still pays, adding a tenth of the prize.
    if (i_Index < 0 || i_Index >= std::ssize(percents)) return i_ItemNow + 0.1f;
    return i_ItemNow + static_cast<float>(percents[static_cast<std::size_t>(i_Index)]) * 0.01f;
}

} // namespace Cellblock
