#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Feeds `i_Set` the values from one to the other, as a routine of the owner that takes its first step at once. An
/// inactive owner gets the final value straight away.
RoutineHandle StartSteadyBlend(Component& i_Owner, float i_From, float i_To, float i_Time,
                               std::function<void(float)> i_Set);

} // namespace Cellblock
