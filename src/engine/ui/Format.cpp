/*
 * Fills numbered placeholders in a pattern and keeps plain text from being read as markup. The
 * pattern is scanned once from left to right; each brace group goes to a helper that reads the
 * index, parses the number style and writes the value, or returns nothing if a part does not fit.
 * A misfit is no error: the scanner copies the brace and carries on behind it.
 */
#include "engine/ui/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr std::size_t k_MaxDigits = 32;

/// The least digits before the point, and the exact number after it.
struct Digits {
    std::size_t Whole = 1;
    std::size_t Decimals = 0;
};

std::optional<std::size_t> parseCount(std::string_view i_Text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), count);
    // Requires the whole text to be digits: "2x" stops early, and an empty text or "-1" fails to
    // parse.
    if (error != std::errc() || end != i_Text.data() + i_Text.size() || count > k_MaxDigits) return std::nullopt;
    return count;
}

std::optional<Digits> parseDigits(std::string_view i_Style) {
    if (i_Style.starts_with('D') || i_Style.starts_with('F')) {
        const auto count = parseCount(i_Style.substr(1));
        if (!count) return std::nullopt;
        // "D2" becomes {2, 0} and "F2" becomes {1, 2}.
        return i_Style.front() == 'D' ? Digits{*count, 0} : Digits{1, *count};
    }
    if (i_Style.empty() || i_Style.find_first_not_of("0.") != std::string_view::npos) return std::nullopt;
    const std::size_t point = i_Style.find('.');
    if (point == std::string_view::npos) return Digits{i_Style.size(), 0};
    // For "0.00" the point is at 1 and the size is 4, which gives {1, 2}.
    return Digits{point, i_Style.size() - point - 1};
}

std::string write(double i_Number, Digits i_Digits) {
    const double unit = std::pow(10.0, static_cast<double>(i_Digits.Decimals));
    // Rounds before the sign is chosen, so -0.001 with two decimals prints "0.00" and not "-0.00".
    // Halves go away from zero: 0.125 becomes 0.13.
    const double rounded = std::round(i_Number * unit) / unit;
    // The width counts the point too: two whole digits and two decimals need 5, so 3.14159 prints
    // "03.14". The sign stands outside it, and -5 as "D2" is "-05".
    const std::size_t width = i_Digits.Whole + (i_Digits.Decimals > 0 ? i_Digits.Decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, i_Digits.Decimals);
}

std::optional<std::string> fill(std::string_view i_Placeholder, std::initializer_list<FormatValue> i_Values) {
    const std::size_t colon = i_Placeholder.find(':');
    const auto index = parseCount(i_Placeholder.substr(0, colon));
    if (!index || *index >= i_Values.size()) return std::nullopt;

    const auto writeValue = [&]<class T>(const T& i_Value) -> std::optional<std::string> {
        // A style after the colon applies to numbers alone; for a text it is ignored.
        if constexpr (std::is_arithmetic_v<T>) {
            if (colon != std::string_view::npos) {
                const auto digits = parseDigits(i_Placeholder.substr(colon + 1));
                if (!digits) return std::nullopt;
                return write(static_cast<double>(i_Value), *digits);
            }
        }
        return fmt::format("{}", i_Value);
    };
    return std::visit(writeValue, i_Values.begin()[*index]);
}

} // namespace

std::string FormatValues(std::string_view i_Pattern, std::initializer_list<FormatValue> i_Values) {
    std::string result;
    for (std::size_t i = 0; i < i_Pattern.size(); ++i) {
        const std::string_view rest = i_Pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the second brace of the pair, while the first is still copied below.
            ++i;
        } else if (const std::size_t end = rest.front() == '{' ? rest.find('}') : rest.npos; end != rest.npos) {
            if (const auto text = fill(rest.substr(1, end - 1), i_Values)) {
                result += *text;
                // Lands on the closing brace, which the loop's own step then passes.
                i += end;
                continue;
            }
        }
        result += rest.front();
    }
    return result;
}

std::string EscapeMarkup(std::string_view i_Text) {
    std::string result;
    // Going by bytes is enough in UTF-8, where no byte of a longer character can equal '<'.
    for (const char byte : i_Text) {
        result += byte;
        if (byte == '<') result += "\u200b"; // a space of no width, with which no tag begins
    }
    return result;
}

} // namespace Engine
