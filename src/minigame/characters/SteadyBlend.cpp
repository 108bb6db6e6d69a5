/*
 * Moves a value evenly from one end to the other, a step each frame, and always finishes on the
 * exact end.
 */
#include "minigame/characters/SteadyBlend.h"

namespace Cellblock {

namespace {

Routine blend(float i_From, float i_To, float i_Time, std::function<void(float)> i_Set) {
    // A time of 0 skips the loop, and with it the division.
    for (float elapsed = Time::Delta(); elapsed < i_Time; elapsed += Time::Delta()) {
        i_Set(Lerp(i_From, i_To, elapsed / i_Time));
        co_await NextFrame{};
    }
    i_Set(i_To);
}

} // namespace

RoutineHandle StartSteadyBlend(Component& i_Owner, float i_From, float i_To, float i_Time,
                               std::function<void(float)> i_Set) {
    if (i_Owner.Object().IsActiveInHierarchy())
        return i_Owner.StartRoutine(blend(i_From, i_To, i_Time, std::move(i_Set)));
    i_Set(i_To);
    return {};
}

} // namespace Cellblock
