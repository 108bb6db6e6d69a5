#include "minigame/world/InteractiveAnimationBlink.h"

#include "minigame/core/Waits.h"

namespace Cellblock {

void InteractiveAnimationBlink::StartAnimation() {
    StopAnimation();
    if (isRefsInit()) m_Routine = StartRoutine(blink());
}

void InteractiveAnimationBlink::StopAnimation() {
    captureMaterials();
    if (!isRefsInit()) return;
    m_Routine.Stop();
    m_Renderer->SetMaterials(m_DefaultMaterials);
}

void InteractiveAnimationBlink::captureMaterials() {
    if (isRefsInit() && m_DefaultMaterials.empty()) m_DefaultMaterials = m_Renderer->SharedMaterials();
}

Routine InteractiveAnimationBlink::blink() {
    co_await WaitIfPositive(m_Delay.Value());
    for (int i = 0; i < m_BlinkCount; ++i) {
        m_Renderer->SetMaterials(MaterialList(m_DefaultMaterials.size(), m_BlinkMaterial));
        co_await Seconds{m_WhiteTime};
        m_Renderer->SetMaterials(m_DefaultMaterials);
        co_await Seconds{m_NormalTime};
    }
}

} // namespace Cellblock
