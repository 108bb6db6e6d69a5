#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The gym of the open jail, where any exercise may be done again. Only its end is known here so far.
class GymFreeWalkController final : public Component {
public:
    static inline Global<Event<GymFreeWalkController&>> OnGymCompleted;
};

} // namespace Cellblock
