#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The barbell exercise.
class GymBarbell final : public Component {
public:
    /// The lifter has finished a step's movement, and is ready for the next.
    static inline Global<Event<GymBarbell&>> OnStateBarbelUpdated;
};

} // namespace Cellblock
