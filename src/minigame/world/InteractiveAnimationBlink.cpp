/*
 * Swaps all of the renderer's materials for the blink material and back, a set number of times.
 */
#include "minigame/world/InteractiveAnimationBlink.h"

#include "minigame/core/Waits.h"

namespace Cellblock {

void InteractiveAnimationBlink::StartAnimation() {
    StopAnimation();
    if (IsRefsInit()) m_Routine = StartRoutine(blink());
}

void InteractiveAnimationBlink::StopAnimation() {
    // Comes first, as a stop may precede `OnStart` and the restoring below needs the captured
    // list.
    captureMaterials();
    if (!IsRefsInit()) return;
    m_Routine.Stop();
    // The routine may have been stopped in the middle of a flash.
    m_Renderer->SetMaterials(m_DefaultMaterials);
}

void InteractiveAnimationBlink::captureMaterials() {
    // Captured once, so that a flash in progress is never stored as the default.
    if (!IsRefsInit() || !m_DefaultMaterials.empty()) return;
    m_DefaultMaterials = m_Renderer->SharedMaterials();
    m_BlinkMaterials.assign(m_DefaultMaterials.size(), m_BlinkMaterial);
}

Routine InteractiveAnimationBlink::blink() {
    co_await WaitIfPositive(m_Delay.Value());
    for (int i = 0; i < m_BlinkCount; ++i) {
        m_Renderer->SetMaterials(m_BlinkMaterials);
        co_await Seconds{m_WhiteTime};
        m_Renderer->SetMaterials(m_DefaultMaterials);
        co_await Seconds{m_NormalTime};
    }
}

} // namespace Cellblock
