#pragma once

#include "framework/screens/MenuManagerBase.h"

namespace Cellblock {

/// The game's screen manager.
class MenuManager final : public MenuManagerBase {};

} // namespace Cellblock
