#pragma once

#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Cellblock {

/// Tuning of the bus arrival.
struct MiniGamesData::BusEnterToJailData {
    std::vector<std::string> PrisonerNames; ///< shown on the intake tablet
    float PrisonerVelocity = 4; ///< metres a second
    float PlayerVelocity = 5; ///< metres a second
    std::string PlayerNameDefault;

    BOOST_DESCRIBE_CLASS(BusEnterToJailData, (), (PrisonerNames, PrisonerVelocity, PlayerVelocity, PlayerNameDefault),
                         (), ())
};

} // namespace Cellblock
