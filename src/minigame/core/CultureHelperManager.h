#pragma once

#include "framework/core/Singleton.h"

#include <chrono>
#include <locale>
#include <optional>
#include <string_view>

namespace Cellblock {

/// The one culture in which dates and numbers are written, whatever the device is set to.
class CultureHelperManager final : public Singleton<CultureHelperManager> {
public:
    /// American English, which is what the classic locale writes.
    const std::locale& CultureInfo() const {
        if (!m_CultureInfo) m_CultureInfo = std::locale::classic();
        return *m_CultureInfo;
    }

    /// Writes a date and time in American English. In the pattern, `d` is the day, `dd` the day in two digits, `ddd`
    /// and `dddd` the weekday's short and full name; `M` to `MMMM` the month likewise; `y` and `yy` the year in the
    /// century, `yyy` and longer the full year padded to that many digits; `h`, `H`, `m`, `s` with their doubles the
    /// twelve- and twenty-four-hour clock, `t` and `tt` the A or AM. A text in single or double quotes, and a character
    /// after a backslash, stands as it is, and a `%` lets a single letter stand alone; any other character is copied.
    /// A pattern of one letter alone names a whole form: `d` "2/29/2024", `D` "Thursday, February 29, 2024", `M` or `m`
    /// "February 29", `Y` or `y` "February 2024".
    static std::string FormatDate(std::chrono::local_seconds i_Date, std::string_view i_Pattern);

private:
    mutable std::optional<std::locale> m_CultureInfo; ///< made on first need
};

} // namespace Cellblock
