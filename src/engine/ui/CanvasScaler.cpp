/*
 * Derives a screen canvas's scale from the display and a reference resolution, and refits the
 * canvas when the match changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float i_Match) {
    m_Match = Clamp01(i_Match);
    if (auto* canvas = Object().Get<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->FitToDisplay();
}

float CanvasScaler::ScaleFor(Vec2 i_DisplaySize) const {
    const Vec2 ratio = i_DisplaySize / m_ReferenceResolution;
    // Blends the ratios geometrically: 2 and 0.5 with a match of 0.5 give 2 * 0.25^0.5 = 1.
    return ratio.x * std::pow(ratio.y / ratio.x, m_Match);
}

} // namespace Engine
