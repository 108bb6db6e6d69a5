#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The joystick and nothing else, for any level in which the player walks.
class Screen_SimpleMove final : public Screen_MiniGameBase {};

} // namespace Cellblock
