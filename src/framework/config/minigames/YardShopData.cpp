/*
 * Filters the shop's stock by `IsWork` into a new list of copies, so changing the result leaves
 * `Items` untouched.
 */
#include "framework/config/minigames/YardShopData.h"

#include <algorithm>
#include <iterator>

namespace Cellblock {

std::vector<MiniGamesData::YardShopData::ItemData> MiniGamesData::YardShopData::GetWorkItems() const {
    std::vector<ItemData> offered;
    std::ranges::copy_if(Items, std::back_inserter(offered), &ItemData::IsWork);
    return offered;
}

} // namespace Cellblock
