#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// Tuning of lock picking.
struct MiniGamesData::UnlockTheDoorData {
    float InputSensitivy = 1; ///< key travel a unit of drag
    float UnlockTime = 0.35f; ///< seconds that all pins must stay in place

    BOOST_DESCRIBE_CLASS(UnlockTheDoorData, (), (InputSensitivy, UnlockTime), (), ())
};

} // namespace Cellblock
