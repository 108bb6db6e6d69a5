#pragma once

#include "framework/services/PoolManagerBase.h"

namespace Cellblock {

/// The game's object pools.
class PoolManager final : public PoolManagerBase {};

} // namespace Cellblock
