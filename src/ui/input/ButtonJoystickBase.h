#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/Game.h"

namespace Cellblock {

/// The base of the touch widgets, and the bus on which they report: a listener never knows which one is on screen.
/// Positions are screen pixels.
class ButtonJoystickBase : public Component, public PointerHandler {
public:
    static inline Global<Event<Vec2>> TapDownListeners;
    static inline Global<Event<>> TapUpListeners;
    /// The drag, its power and the finger's position. What the first two mean is up to the widget.
    static inline Global<Event<Vec2, float, Vec2>> DragListeners;

protected:
    static void sendTapDownEvent(Vec2 i_Position) { TapDownListeners.Raise(i_Position); }
    static void sendTapUpEvent() { TapUpListeners.Raise(); }
    static void sendDragEvent(Vec2 i_Drag, float i_Power, Vec2 i_Position) {
        DragListeners.Raise(i_Drag, i_Power, i_Position);
    }
};

} // namespace Cellblock
