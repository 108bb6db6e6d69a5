#pragma once

#include "framework/Game.h"

namespace Cellblock {

class DeathChairPowerBoxCable;

/// The electric chair's box of cables.
class DeathChairPowerBox final : public Component {
public:
    static inline Global<Event<DeathChairPowerBox&, DeathChairPowerBoxCable&>> OnWrongCuted;
};

} // namespace Cellblock
