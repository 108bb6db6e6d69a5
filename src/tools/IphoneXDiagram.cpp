/*
 * Enables the canvas only while both ratios round to the same hundredths, as 2.165333 rounds to
 * 217.
 */
#include "tools/IphoneXDiagram.h"

#include "engine/core/Display.h"
#include "engine/ui/Canvas.h"

namespace Cellblock {

void IphoneXDiagram::OnCreate() {
    Canvas = Object().GetInChildren<Engine::Canvas>();
}

void IphoneXDiagram::OnUpdate() {
    Canvas->SetEnabled(RoundToInt(100 / Display::Aspect()) == RoundToInt(100 * IphoneXAspectRatio));
}

} // namespace Cellblock
