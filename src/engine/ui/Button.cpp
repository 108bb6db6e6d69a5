/*
 * Turns pointer events into a click by keeping state between them: the press decides whether it
 * came late enough and zeroes the stray distance, drags raise that distance, and the click is
 * raised only if both still allow it. Changes of the own flag or of the press also repaint the
 * target graphic.
 */
#include "engine/ui/Button.h"

#include "engine/core/Display.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float k_TapSlop = 0.1f; ///< screen widths that a finger may stray and still tap

} // namespace

void Button::SetInteractable(bool i_Interactable) {
    m_Interactable = i_Interactable;
    refreshTint();
}

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable())
            return false;
    return m_Interactable;
}

void Button::OnPointerDown(const PointerEventData&) {
    const float now = Time::RealNow();
    m_IsPressNoticed = now - m_QuietSince >= m_TimeToNotice;
    // Starts the wait again: with 0.5 to notice and an appearance at 10.0, a press at 10.3 is
    // refused, and so is one at 10.6, only 0.3 after it.
    if (!m_IsPressNoticed) m_QuietSince = now;
    m_IsPressed = true;
    m_Wander = 0;
    refreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    m_IsPressed = false;
    refreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && m_IsPressNoticed && m_Wander <= k_TapSlop * float(Display::Size().x)) OnClick.Raise();
}

void Button::OnDrag(const PointerEventData& i_Event) {
    // Keeps the maximum, so a finger that strays and comes back still fails the tap test; on a
    // display 1080 wide the limit is 108.
    m_Wander = std::max(m_Wander, Distance(i_Event.Position, i_Event.PressPosition));
}

void Button::OnEnable() {
    m_QuietSince = Time::RealNow();
    refreshTint();
}

void Button::OnDisable() {
    m_IsPressed = false;
}

void Button::refreshTint() {
    if (!m_TargetGraphic) return;
    m_TargetGraphic->SetTint(!m_Interactable ? m_Colors.DisabledColor
                             : m_IsPressed   ? m_Colors.PressedColor
                                             : m_Colors.NormalColor);
}

} // namespace Engine
