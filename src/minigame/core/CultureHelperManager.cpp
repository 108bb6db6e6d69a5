/*
 * Writes a date and time by a pattern of letters, with English names. A single letter that stands
 * for a whole form is first swapped for that form. The pattern is then read from left to right in
 * runs of one repeated letter: the letter picks the field, and the run's length picks its padding
 * or a short or full name. Quotes, backslashes and percent signs have cases of their own, and
 * other characters are copied.
 */
#include "minigame/core/CultureHelperManager.h"

#include <array>

namespace Cellblock {
namespace {

// Sunday comes first to match `weekday::c_encoding`, which counts from 0.
constexpr std::array<std::string_view, 7> k_Days{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> k_Months{"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

/// The whole forms that a pattern of one letter stands for.
std::string_view wholeForm(char i_Letter) {
    switch (i_Letter) {
    case 'd': return "M/d/yyyy";
    case 'D': return "dddd, MMMM d, yyyy";
    case 'M':
    case 'm': return "MMMM d";
    case 'Y':
    case 'y': return "MMMM yyyy";
    default: return {};
    }
}

std::string padded(long long i_Value, std::size_t i_Digits) {
    std::string digits = std::to_string(i_Value);
    // Only ever widens: 7 in two digits gives "07", while 123 stays whole.
    if (digits.size() < i_Digits) digits.insert(0, i_Digits - digits.size(), '0');
    return digits;
}

} // namespace

std::string CultureHelperManager::FormatDate(std::chrono::local_seconds i_Date, std::string_view i_Pattern) {
    using namespace std::chrono;
    // "d" becomes the whole form, but "%d" is two characters long and so gives just the day.
    if (i_Pattern.size() == 1 && !wholeForm(i_Pattern[0]).empty()) i_Pattern = wholeForm(i_Pattern[0]);

    // Rounds down, not towards zero, so times before the epoch work too: one second before it is
    // 23:59:59 of the previous day.
    const local_days day = floor<days>(i_Date);
    const year_month_day date{day};
    const hh_mm_ss clock{i_Date - day};
    const int hours = int(clock.hours().count());

    std::string text;
    for (std::size_t at = 0; at < i_Pattern.size();) {
        const char letter = i_Pattern[at];
        std::size_t run = 1;
        while (at + run < i_Pattern.size() && i_Pattern[at + run] == letter) ++run;

        switch (letter) {
        case 'd':
            // On Tuesday the 5th, "d" gives 5, "dd" 05, "ddd" Tue and "dddd" Tuesday.
            if (run <= 2)
                text += padded(unsigned(date.day()), run);
            else
                text += k_Days[weekday{day}.c_encoding()].substr(0, run == 3 ? 3 : std::string_view::npos);
            break;
        case 'M':
            if (run <= 2)
                text += padded(unsigned(date.month()), run);
            else
                text += k_Months[unsigned(date.month()) - 1].substr(0, run == 3 ? 3 : std::string_view::npos);
            break;
        case 'y': text += run <= 2 ? padded(int(date.year()) % 100, run) : padded(int(date.year()), run); break;
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': text += padded((hours + 11) % 12 + 1, std::min<std::size_t>(run, 2)); break;
        case 'H': text += padded(hours, std::min<std::size_t>(run, 2)); break;
        case 'm': text += padded(clock.minutes().count(), std::min<std::size_t>(run, 2)); break;
        case 's': text += padded(clock.seconds().count(), std::min<std::size_t>(run, 2)); break;
        case 't': text += run == 1 ? (hours < 12 ? "A" : "P") : (hours < 12 ? "AM" : "PM"); break;
        case '\'':
        case '"': {
            // Only the same kind of quote closes the text, so the other kind can stand inside it.
            // Without a closing one the rest of the pattern is copied.
            const std::size_t end = i_Pattern.find(letter, at + 1);
            text += i_Pattern.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
            at = end == std::string_view::npos ? i_Pattern.size() : end + 1;
            continue;
        }
        case '\\':
            if (at + 1 < i_Pattern.size()) text += i_Pattern[at + 1];
            // May step past the end after a final backslash, which the loop's condition allows
            // for.
            at += 2;
            continue;
        case '%': at += 1; continue;
        default: text.append(run, letter); break;
        }
        at += run;
    }
    return text;
}

} // namespace Cellblock
