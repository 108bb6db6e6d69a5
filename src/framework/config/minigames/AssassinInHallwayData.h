#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// The hallway has no settings outside its template.
struct MiniGamesData::AssassinInHallwayData {
    BOOST_DESCRIBE_CLASS(AssassinInHallwayData, (), (), (), ())
};

} // namespace Cellblock
