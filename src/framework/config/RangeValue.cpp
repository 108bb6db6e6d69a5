/*
 * Draws random values from authored ranges and chances, anew on each call, and formats the ranges
 * as text.
 */
#include "framework/config/RangeValue.h"

#include "framework/Game.h"

#include <fmt/format.h>

namespace Cellblock {

float RangeValue::Value() const {
    return Random::Range(Min, Max);
}

std::string RangeValue::ToString() const {
    return fmt::format("RangeValue min = {} max = {}", Min, Max);
}

int RangeIntValue::Value() const {
    // The integer draw excludes its upper bound, hence the added 1: 1 to 3 becomes `Range(1, 4)`,
    // giving 1, 2 or 3.
    return Random::Range(Min, Max + 1);
}

std::string RangeIntValue::ToString() const {
    return fmt::format("RangeIntValue min = {} max = {}", Min, Max);
}

bool ChanceValue::Value() const {
    return Random::Value() <= Chance;
}

} // namespace Cellblock
