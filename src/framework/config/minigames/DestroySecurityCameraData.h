#pragma once

#include "framework/Game.h"
#include "framework/config/MiniGamesData.h"

#include <boost/describe/class.hpp>

namespace Cellblock {

/// Tuning of the security-camera sabotage.
struct MiniGamesData::DestroySecurityCameraData {
    float NailInputPower = 0; ///< how strongly input moves a screw
    float HoodInputPower = 1; ///< how strongly input moves the hood
    Color NailColor{1, 0, 0, 1};

    BOOST_DESCRIBE_CLASS(DestroySecurityCameraData, (), (NailInputPower, HoodInputPower, NailColor), (), ())
};

} // namespace Cellblock
