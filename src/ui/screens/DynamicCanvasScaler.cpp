/*
 * Sets the scaler's balance between width and height from the screen's aspect, again whenever the
 * screen size changes.
 */
#include "ui/screens/DynamicCanvasScaler.h"

#include "engine/core/Display.h"
#include "engine/ui/CanvasScaler.h"

namespace Cellblock {

void DynamicCanvasScaler::OnCreate() {
    if (!m_CanvasScaler) m_CanvasScaler = Object().Get<CanvasScaler>();
}

void DynamicCanvasScaler::OnUpdate() {
    if (Display::Width() == m_OldWidth && Display::Height() == m_Oldheight) return;
    m_OldWidth = Display::Width();
    m_Oldheight = Display::Height();
    const float aspect = Display::Aspect();
    // With the default limits, an aspect of 0.656 lies halfway between 0.562 and 0.75, which gives
    // a match of about 0.75.
    m_CanvasScaler->SetMatchWidthOrHeight(aspect > m_MaxAspect
                                              ? Lerp(0.5f, 1.f, InverseLerp(m_MaxAspect, m_MaxAspectIpad, aspect))
                                              : Lerp(0.f, 0.5f, InverseLerp(m_MinAspect, m_MaxAspect, aspect)));
}

} // namespace Cellblock
