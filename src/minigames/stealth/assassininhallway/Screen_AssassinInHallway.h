#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The hallway's screen: closing its start hint starts the play.
class Screen_AssassinInHallway final : public Screen_MiniGameBase {};

} // namespace Cellblock
