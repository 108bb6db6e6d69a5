#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Fixes the calendar's first day at launch, and gives the tweens a first, idle run.
class FirstSceneOptimize final : public Component {
protected:
    void OnStart() override;
};

} // namespace Cellblock
