/*
 * Turns pointer events into calls on the handlers of one pressed object. A press picks the target
 * and fills m_Handlers, which the later moves and the release reuse without searching again, so
 * the widget keeps the press wherever the finger goes. The callbacks share m_Event, which moveTo
 * must update before they are sent.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Display.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HitTest.h"

namespace Engine {
namespace {

constexpr float k_DragThreshold = 0.01f; ///< screen widths

} // namespace

void PointerDispatcher::Dispatch(std::span<const PointerEvent> i_Events) {
    dropDisabled();
    for (const PointerEvent& event : i_Events) {
        switch (event.Phase) {
        case ePointerPhase::Down: press(event.Position); break;
        case ePointerPhase::Move: move(event.Position); break;
        case ePointerPhase::Up: release(event); break;
        }
    }
}

void PointerDispatcher::press(Vec2 i_Position) {
    m_Event = {i_Position, Vec2(0), i_Position};
    m_IsDragging = false;
    m_IsPassedOn = false;
    // Held as a Ref because the handlers that landOn calls may destroy the object before the
    // comparison below.
    const Ref<SceneObject> first = PressTargetAt(i_Position);
    landOn(first);
    if (!m_IsPassedOn) return;
    // The second landing replaces the handlers, so the first widget hears no more of this press.
    // The flag is not read again, so a press is passed on once at most.
    if (const SceneObject* second = PressTargetAt(i_Position); second != first) landOn(second);
}

void PointerDispatcher::landOn(const SceneObject* i_Target) {
    m_Handlers.clear();
    if (i_Target)
        for (const auto& component : i_Target->Components())
            if (dynamic_cast<PointerHandler*>(component.get())) m_Handlers.emplace_back(*component);
    send(&PointerHandler::OnPointerDown);
}

void PointerDispatcher::move(Vec2 i_Position) {
    moveTo(i_Position);
    if (!m_IsDragging) {
        // On a screen 1080 wide, dragging starts 10.8 pixels from the press. After that the
        // distance no longer matters, even if the finger returns.
        if (Distance(i_Position, m_Event.PressPosition) < k_DragThreshold * Display::Size().x) return;
        m_IsDragging = true;
        send(&PointerHandler::OnBeginDrag);
    }
    send(&PointerHandler::OnDrag);
}

void PointerDispatcher::release(const PointerEvent& i_Event) {
    moveTo(i_Event.Position);
    // Handlers may have gone since the start of the batch, and the click test below takes the
    // object from the first one left.
    dropDisabled();
    // Decided first: a release handler may shrink or cover the widget.
    const bool isClick =
        !i_Event.IsCancelled && !m_Handlers.empty() && PressTargetAt(i_Event.Position) == &m_Handlers.front()->Object();
    send(&PointerHandler::OnPointerUp);
    if (isClick) send(&PointerHandler::OnPointerClick);
    if (m_IsDragging) send(&PointerHandler::OnEndDrag);
    m_Handlers.clear();
}

void PointerDispatcher::moveTo(Vec2 i_Position) {
    m_Event.Delta = i_Position - m_Event.Position;
    m_Event.Position = i_Position;
}

void PointerDispatcher::send(Method i_Method) {
    for (const Ref<Component>& handler : m_Handlers)
        if (handler && handler->IsActiveAndEnabled())
            Guarded("a pointer handler", [&] { (dynamic_cast<PointerHandler&>(*handler).*i_Method)(m_Event); });
}

void PointerDispatcher::dropDisabled() {
    std::erase_if(m_Handlers,
                  [](const Ref<Component>& i_Handler) { return !i_Handler || !i_Handler->IsActiveAndEnabled(); });
}

} // namespace Engine
