#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// Tuning of the change of clothes.
struct MiniGamesData::ChangeUpClothData {
    float BathTime = 5; ///< seconds under the hose

    BOOST_DESCRIBE_CLASS(ChangeUpClothData, (), (BathTime), (), ())
};

} // namespace Cellblock
