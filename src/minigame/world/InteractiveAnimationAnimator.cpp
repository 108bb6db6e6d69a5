/*
 * Runs an endless routine that waits, sets the trigger and waits again, until it is stopped.
 */
#include "minigame/world/InteractiveAnimationAnimator.h"

#include "engine/animation/Animator.h"

namespace Cellblock {

void InteractiveAnimationAnimator::StartAnimation() {
    // Without this, a second start would leave two loops setting the trigger.
    StopAnimation();
    if (IsRefsInit()) m_Routine = StartRoutine(callAttention());
}

void InteractiveAnimationAnimator::StopAnimation() {
    if (IsRefsInit()) m_Routine.Stop();
}

Routine InteractiveAnimationAnimator::callAttention() {
    for (;;) {
        co_await Seconds{m_Delay.Value()};
        m_Animator->SetTrigger("Attention");
    }
}

} // namespace Cellblock
