#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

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
    m_IsPressed = true;
    refreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    m_IsPressed = false;
    refreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnEnable() {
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
