#pragma once

#include "engine/core/System.h"
#include "engine/ui/PointerDispatcher.h"

#include <vector>

namespace Engine {

class Canvas;
class Label;
class Layout;

/// The UI's part in a frame: presses at its start, layout at its end. What is hidden is in none of its lists.
class UiSystem final : public System {
public:
    /// In the order they were enabled.
    std::vector<Canvas*> Canvases;
    std::vector<Label*> Labels;
    std::vector<Layout*> Layouts;
    PointerDispatcher Pointer;

    /// Fits the canvases and hands on the pointer's events at input; sizes labels and layouts at layout.
    void Run(ePhase i_Phase) override;

private:
    bool m_HasCheckedFonts = false;
};

} // namespace Engine
