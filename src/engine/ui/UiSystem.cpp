#include "engine/ui/UiSystem.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {

void UiSystem::Run(ePhase i_Phase) {
    // Faces open lazily, and a missing one should stop the launch rather than some later screen.
    if (!std::exchange(m_HasCheckedFonts, true)) Fonts::RequireFiles();
    if (i_Phase == ePhase::Input) {
        for (Canvas* canvas : Canvases) canvas->FitToDisplay();
        Pointer.Dispatch(Input::PointerEvents());
    } else if (i_Phase == ePhase::UiLayout) {
        for (Label* label : Labels) label->FitToText();
        for (Layout* layout : Layouts) layout->Rebuild();
    }
}

} // namespace Engine
