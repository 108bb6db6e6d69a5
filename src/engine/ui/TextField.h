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

    const std::string& Text() const { return m_Text; }
    void SetText(std::string i_Text);

    bool IsEditing() const { return m_IsEditing; }
    void BeginEdit();
    void EndEdit();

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
