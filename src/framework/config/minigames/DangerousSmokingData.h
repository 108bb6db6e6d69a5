#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// Tuning of smoking unseen.
struct MiniGamesData::DangerousSmokingData {
    float SmokeTime = 5; ///< seconds of smoking that win

    BOOST_DESCRIBE_CLASS(DangerousSmokingData, (), (SmokeTime), (), ())
};

} // namespace Cellblock
