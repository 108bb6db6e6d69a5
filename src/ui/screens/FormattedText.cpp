/*
 * Fills a stored pattern with values and writes the result to the label.
 */
#include "ui/screens/FormattedText.h"

#include "engine/ui/Label.h"

namespace Cellblock {

Label* FormattedText::Text() {
    if (!m_Text) m_Text = Object().Get<Label>();
    return m_Text;
}

bool FormattedText::capturePattern() {
    if (!Text()) return false;
    // Kept from the first use, because `show` overwrites the label that held the pattern.
    if (m_Format.empty()) m_Format = m_Text->Text();
    return true;
}

void FormattedText::show(std::string i_Text) {
    m_Text->SetText(std::move(i_Text));
}

} // namespace Cellblock
