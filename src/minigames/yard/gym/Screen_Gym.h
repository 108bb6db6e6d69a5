#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// A plain screen for the gym.
class Screen_Gym final : public Screen_MiniGameBase {};

} // namespace Cellblock
