/*
 * Leaves out the `Seconds` await for a time of 0 or less, so that a delayed action then runs
 * without losing a frame.
 */
#include "minigame/core/Waits.h"

namespace Cellblock {

Routine WaitFrames(int i_Count) {
    for (int i = 0; i < i_Count; ++i) co_await NextFrame{};
}

Routine WaitIfPositive(float i_Seconds) {
    if (i_Seconds > 0) co_await Seconds{i_Seconds};
}

Routine CallAfter(float i_Seconds, Action i_Action) {
    co_await WaitIfPositive(i_Seconds);
    if (i_Action) i_Action();
}

} // namespace Cellblock
