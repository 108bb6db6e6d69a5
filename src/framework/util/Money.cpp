#include "framework/util/Money.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Cellblock {
namespace {

constexpr double k_Largest = 1e15; ///< beyond it a double holds no cents to round

} // namespace

Money::Money(double i_Value) : Value(i_Value) {
    if (!(std::abs(i_Value) < k_Largest)) return;
    // Rounded from the shortest decimal that reads back as the same number, so that 2.675 is a half, as it is written,
    // and not the 2.67499999... that the binary number holds.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::abs(i_Value), std::chars_format::fixed);
    const std::string digits(text, written.ptr);
    const std::size_t point = digits.find('.');
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    fraction.resize(3, '0');
    const long long cents = std::stoll(digits.substr(0, point) + fraction.substr(0, 2)) + (fraction[2] >= '5' ? 1 : 0);
    Value = cents == 0 ? 0 : std::copysign(double(cents) / 100, i_Value);
}

} // namespace Cellblock
