#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Scenery that comes and goes while a level runs: whenever it is shown or hidden, the nav mesh above it is built
/// again, so that walkers go round it, or through where it stood.
class Obstacle final : public Component {
protected:
    void OnEnable() override { rebuild(); }
    void OnDisable() override { rebuild(); }

private:
    void rebuild();
};

} // namespace Cellblock
