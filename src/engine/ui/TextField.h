#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace Engine {

class Graphic;
class Label;

/// One line of typed text, shown literally; a text too long for the box is cut short with "…", at its start while it
/// is edited. A click starts the edit; Return, a press elsewhere or being disabled ends it.
class TextField final : public Component, public PointerHandler {
public:
    Event<const std::string&> OnValueChanged; ///< on every real change, typed or set
    Event<const std::string&> OnEndEdit;

    Ref<Label> m_Label;
    Ref<Graphic> m_Placeholder; ///< shown while the field is empty and idle; may be none
    Ref<Graphic> m_Caret; ///< a child of the label, blinking after the text; may be none
    int m_CharacterLimit = 0; ///< on typing; 0 is no limit

    /// The text as typed or set, never cut short.
    const std::string& Text() const { return m_Text; }
    /// Replaces the text, past the character limit if need be, and raises OnValueChanged; the same text again does
    /// nothing.
    void SetText(std::string i_Text);

    /// Whether typing goes into it now.
    bool IsEditing() const { return m_IsEditing; }
    /// Takes the keyboard's typing. Does nothing while editing or while the field is inactive or disabled.
    void BeginEdit();
    /// Lets the keyboard go and raises OnEndEdit; does nothing unless editing.
    void EndEdit();

    /// Starts the edit.
    void OnPointerClick(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void readKeyboard();
    void refresh();

    std::string m_Text;
    bool m_IsEditing = false;
    float m_BlinkTime = 0; ///< seconds since the last change
};

} // namespace Engine
