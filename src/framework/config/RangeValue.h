#pragma once

#include <string>

namespace Cellblock {

/// An authored range of floats.
struct RangeValue {
    float Min = 0;
    float Max = 0;

    RangeValue() = default;
    explicit RangeValue(float i_Value) : Min(i_Value), Max(i_Value) {}
    RangeValue(float i_Min, float i_Max) : Min(i_Min), Max(i_Max) {}

    /// A fresh uniform draw, both ends included.
    float Value() const;
    std::string ToString() const;
};

/// An authored range of integers.
struct RangeIntValue {
    int Min = 0;
    int Max = 0;

    RangeIntValue() = default;
    explicit RangeIntValue(int i_Value) : Min(i_Value), Max(i_Value) {}
    RangeIntValue(int i_Min, int i_Max) : Min(i_Min), Max(i_Max) {}

    /// A fresh uniform draw, both ends included.
    int Value() const;
    std::string ToString() const;
};

/// An authored probability.
struct ChanceValue {
    float Chance = 0; ///< 0 to 1

    ChanceValue() = default;
    explicit ChanceValue(float i_Chance) : Chance(i_Chance) {}

    /// A fresh draw, true with the probability `Chance`.
    bool Value() const;
};

} // namespace Cellblock
