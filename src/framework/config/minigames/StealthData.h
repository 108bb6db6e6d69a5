#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// The stealth level has no settings outside its template.
struct MiniGamesData::StealthData {
    BOOST_DESCRIBE_CLASS(StealthData, (), (), (), ())
};

} // namespace Cellblock
