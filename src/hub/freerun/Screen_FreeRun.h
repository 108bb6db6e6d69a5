#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class ArrowsRootController;

/// The free run's guide arrows.
class Screen_FreeRun final : public Screen_MiniGameBase {
public:
    Ref<Cellblock::ArrowsRootController> ArrowsRootController;
};

/// The jail's button that turns the view from behind the player.
class Screen_FreeRunBehindView final : public Screen_MiniGameBase {};

} // namespace Cellblock
