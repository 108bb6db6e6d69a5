#pragma once

#include "framework/util/EnumName.h"

namespace Cellblock {

/// How a mini-game is entered: as a plain mission, or from a marker of the free-run world.
BOOST_DEFINE_ENUM_CLASS(eGameLoadType, Simple, YellowMarker, GreenMarker)

} // namespace Cellblock
