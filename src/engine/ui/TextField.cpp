/*
 * Turns the frame's text events into edits of one string and mirrors that string into a label, a
 * placeholder and a caret. Typing passes through SetText, which raises the change event, while
 * refresh alone writes to the three graphics. An edit runs from BeginEdit to EndEdit, which also
 * switch the input's text entry on and off.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float k_BlinkPeriod = 1; ///< seconds

std::string withoutControlCharacters(std::string i_Text) {
    // Bytes of multi-byte UTF-8 characters are 0x80 or more, so they stay whole. As a signed char
    // they would be negative and be erased.
    std::erase_if(i_Text, [](unsigned char i_Byte) { return i_Byte < ' ' || i_Byte == 0x7f; });
    return i_Text;
}

} // namespace

void TextField::SetText(std::string i_Text) {
    if (i_Text == m_Text) return;
    m_Text = i_Text;
    m_BlinkTime = 0;
    refresh();
    // Raised last and with the local copy, so a handler may call SetText again without altering
    // the string it was handed.
    OnValueChanged.Raise(i_Text);
}

void TextField::BeginEdit() {
    if (m_IsEditing || !IsActiveAndEnabled()) return;
    m_IsEditing = true;
    m_BlinkTime = 0;
    Input::SetTextEntry(true);
    refresh();
}

void TextField::EndEdit() {
    // The flag drops before the event is raised, so a handler that ends the edit again returns
    // here.
    if (!std::exchange(m_IsEditing, false)) return;
    Input::SetTextEntry(false);
    refresh();
    OnEndEdit.Raise(std::string(m_Text));
}

void TextField::OnPointerClick(const PointerEventData&) {
    BeginEdit();
}

void TextField::OnEnable() {
    refresh();
}

void TextField::OnUpdate() {
    if (!m_IsEditing) return;
    m_BlinkTime += Time::RealDelta();
    readKeyboard();
    // Comes after the keyboard, so that what was typed in the same frame is kept.
    if (Input::WasPointerPressed() && PressTargetAt(Input::PointerPosition()) != &Object()) EndEdit();
    refresh();
}

void TextField::OnDisable() {
    EndEdit();
}

void TextField::readKeyboard() {
    for (const TextEvent& event : Input::TextEvents()) {
        // A submit, or a handler of a change, can end the edit midway; the events left over are
        // then dropped.
        if (!m_IsEditing) return;
        if (event.Kind == TextEvent::eKind::Submit) {
            EndEdit();
        } else if (event.Kind == TextEvent::eKind::Backspace) {
            if (!m_Text.empty()) SetText(std::string(Utf8::Prefix(m_Text, Utf8::Length(m_Text) - 1)));
        } else {
            const std::string typed = m_Text + withoutControlCharacters(event.Text);
            SetText(m_CharacterLimit > 0 ? std::string(Utf8::Prefix(typed, std::size_t(m_CharacterLimit))) : typed);
        }
    }
}

void TextField::refresh() {
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty() && !m_IsEditing);
    if (!m_Label) return;
    m_Label->m_Style.RichText = false;
    m_Label->m_Style.Wrap = false;
    m_Label->m_Style.SingleLine = true;
    m_Label->m_Style.Overflow = m_IsEditing ? eTextOverflow::CutStart : eTextOverflow::CutEnd;
    m_Label->SetText(m_Text);
    if (!m_Caret) return;
    // Shown for the first half of each period: at 1.3 seconds it is on, at 1.7 off. A change
    // resets the time, so the caret shows while one types.
    m_Caret->SetEnabled(m_IsEditing && Repeat(m_BlinkTime, k_BlinkPeriod) < k_BlinkPeriod / 2);
    if (!m_IsEditing) return;
    const TextLayout& layout = m_Label->Layout();
    const Vec2 end = m_Label->Rectangle().LocalRect().Min + layout.End;
    // One caret width onwards in the direction of writing, so leftwards after right-to-left text.
    const float gap = m_Caret->Rectangle().Size().x * (layout.EndsRightToLeft ? -1.f : 1.f);
    m_Caret->Object().SetLocalPosition({end.x + gap, end.y, 0});
}

} // namespace Engine
