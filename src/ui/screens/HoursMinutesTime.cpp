/*
 * Writes a number of seconds to a label as a short time, bare or set into a pattern.
 */
#include "ui/screens/HoursMinutesTime.h"

#include "engine/ui/Format.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void HoursMinutesTime::SetSeconds(int i_Seconds, bool i_Format) {
    Label& label = prepareLabel();
    const std::string time = describe(i_Seconds);
    label.SetText(i_Format ? Format(m_FormatText, time) : time);
}

void HoursMinutesTime::SetText(std::string i_Text) {
    prepareLabel().SetText(std::move(i_Text));
}

Label& HoursMinutesTime::prepareLabel() {
    if (!m_Text) m_Text = Object().Get<Label>();
    // Both setters come through here before they write, as their text would replace the authored
    // pattern.
    if (m_FormatText.empty()) m_FormatText = m_Text->Text();
    return *m_Text;
}

std::string HoursMinutesTime::describe(int i_Seconds) const {
    // For example, 90061 seconds are 25 hours, 1 minute and 1 second; the day is dropped, and
    // "01h:01m" is shown.
    const int hours = i_Seconds / 3600 % 24, minutes = i_Seconds / 60 % 60, seconds = i_Seconds % 60;
    if (hours >= 1) return Format(m_UseText ? "{0:D2}h:{1:D2}m" : "{0:D2}:{1:D2}", hours, minutes);
    // Seconds are left out from 11 minutes on: 725 gives "12m", but 605 still gives "10m:05s".
    if (minutes >= 11) return Format(m_UseText ? "{0:D2}m" : "{0:D2}", minutes);
    if (minutes >= 1) return Format(m_UseText ? "{0:D1}m:{1:D2}s" : "{0:D1}:{1:D2}", minutes, seconds);
    return Format(m_UseText ? "{0}s" : "{0}", seconds);
}

} // namespace Cellblock
