#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// The boss's call has no settings outside its template.
struct MiniGamesData::PhoneBossData {
    BOOST_DESCRIBE_CLASS(PhoneBossData, (), (), (), ())
};

} // namespace Cellblock
