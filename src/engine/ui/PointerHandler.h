#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The finger as a widget hears of it, in screen pixels.
struct PointerEventData {
    Vec2 Position{0};
    Vec2 Delta{0}; ///< since the previous event of this press
    Vec2 PressPosition{0};
};

/// Derive a component from this as well to hear the presses that land on its object's graphics, or on those below it.
/// The nearest object with an enabled handler takes the whole press, wherever the finger then goes.
class PointerHandler {
public:
    /// When the press lands.
    virtual void OnPointerDown(const PointerEventData&) {}
    /// At the release, wherever the finger is.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After the release, if the finger is still on the widget.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// Once the finger has strayed a little from the press.
    virtual void OnBeginDrag(const PointerEventData&) {}
    /// At each move while dragging.
    virtual void OnDrag(const PointerEventData&) {}
    /// After the release and the click.
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};

} // namespace Engine
