#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// A touch area and nothing else, for any level in which the player taps the scene.
class Screen_SimpleTap final : public Screen_MiniGameBase {};

} // namespace Cellblock
