#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Cellblock {

/// The yard shop's stock.
struct MiniGamesData::YardShopData {
    struct ItemData {
        std::string Name; ///< a skin name of the shop's item template
        int Cost = 0; ///< coins
        bool IsWork = false; ///< on offer

        BOOST_DESCRIBE_CLASS(ItemData, (), (Name, Cost, IsWork), (), ())
    };

    std::vector<ItemData> Items;

    /// The items on offer, in order.
    std::vector<ItemData> GetWorkItems() const;

    BOOST_DESCRIBE_CLASS(YardShopData, (), (Items), (), ())
};

} // namespace Cellblock
