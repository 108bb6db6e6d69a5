#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

using FormatValue = std::variant<long long, float, double, std::string_view>;

/// The pattern with its placeholders filled, as `Format` below does, from values already converted.
std::string FormatValues(std::string_view i_Pattern, std::initializer_list<FormatValue> i_Values);

/// Fills "{0}", "{1}"... with numbers and texts. "{0:D2}" and "{0:00}" pad with zeros, "{0:F2}" and "{0:0.00}" fix the
/// decimals, "{{" is a brace. A placeholder that is malformed or has no value is left as it stands.
template <class... Values>
std::string Format(std::string_view i_Pattern, const Values&... i_Values) {
    [[maybe_unused]] const auto wrap = []<class T>(const T& i_Value) -> FormatValue {
        if constexpr (std::is_integral_v<T>)
            return static_cast<long long>(i_Value);
        else if constexpr (std::is_floating_point_v<T>)
            return i_Value;
        else
            return std::string_view(i_Value);
    };
    return FormatValues(i_Pattern, {wrap(i_Values)...});
}

/// The same text, made safe to put inside a label's markup: whatever looks like a tag is shown, not obeyed.
std::string EscapeMarkup(std::string_view i_Text);

} // namespace Engine
