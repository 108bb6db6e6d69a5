#pragma once

#include "framework/util/EnumName.h"

namespace Cellblock {

/// What the player collects. The enumerator's name is the key of the stored amount.
BOOST_DEFINE_ENUM_CLASS(eCollectableType, Coin)

} // namespace Cellblock
