#pragma once

#include "framework/config/MiniGamesData.h"
#include "framework/config/RangeValue.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace Cellblock {

/// Tuning of the shell game.
struct MiniGamesData::ShellData {
    RangeValue CupVelocity; ///< drawn for each swap
    RangeIntValue CupChangeCount; ///< swaps a shuffle
    std::vector<int> Bids; ///< coins, one button each

    BOOST_DESCRIBE_CLASS(ShellData, (), (CupVelocity, CupChangeCount, Bids), (), ())
};

} // namespace Cellblock
