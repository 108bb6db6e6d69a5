#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// An authored function of one number: a cubic through its keys, level before the first and after the last.
class Curve final {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    std::vector<Key> Keys; ///< in ascending time

    /// A curve through the keys, in ascending time; without keys it reads 0.
    Curve() = default;
    Curve(std::initializer_list<Key> i_Keys) : Keys(i_Keys) {}
    /// Straight lines through the keys, whatever slopes they were given.
    static Curve Linear(std::vector<Key> i_Keys);

    /// 0 for a curve without keys.
    float Evaluate(float i_Time) const;
};

} // namespace Engine
