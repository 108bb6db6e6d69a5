#pragma once

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace Engine {

class Component;
class SceneObject;

/// Follows one press from the widget it lands on to its release, and tells that widget's handlers.
class PointerDispatcher final {
public:
    /// Delivers a frame's pointer events, in order, to the handlers of the widget that each press landed on.
    void Dispatch(std::span<const PointerEvent> i_Events);
    /// From an OnPointerDown: also press the next widget under the finger, as if this one were not there.
    void PassPressOn() { m_IsPassedOn = true; }

private:
    using Method = void (PointerHandler::*)(const PointerEventData&);

    void press(Vec2 i_Position);
    void landOn(const SceneObject* i_Target);
    void move(Vec2 i_Position);
    void release(const PointerEvent& i_Event);
    void moveTo(Vec2 i_Position);
    void send(Method i_Method);
    void dropDisabled();

    std::vector<Ref<Component>> m_Handlers; ///< of the pressed widget
    PointerEventData m_Event;
    bool m_IsDragging = false;
    bool m_IsPassedOn = false;
};

} // namespace Engine
