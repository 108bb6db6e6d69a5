#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>
#include <string>

namespace Cellblock {

/// What the note of day 5 says, and the hacked computer's login screen shows. Story text: it is never compared.
struct MiniGamesData::Day5Data {
    std::string Username;
    std::string Password;

    BOOST_DESCRIBE_CLASS(Day5Data, (), (Username, Password), (), ())
};

} // namespace Cellblock
