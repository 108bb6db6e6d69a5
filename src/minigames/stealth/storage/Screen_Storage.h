#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The storage mission's hints over the scene; the joystick and the taps are the shared screens'.
class Screen_Storage final : public Screen_MiniGameBase {};

} // namespace Cellblock
