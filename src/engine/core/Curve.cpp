/*
 * Interpolates between keys with cubic Hermite segments and holds the end values outside them; the
 * keys must be in ascending order of time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(std::vector<Key> i_Keys) {
    for (size_t i = 1; i < i_Keys.size(); ++i) {
        Key &from = i_Keys[i - 1], &to = i_Keys[i];
        // Equal times get slope 0 instead of a division by zero.
        from.OutSlope = to.InSlope = to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
    }
    Curve curve;
    curve.Keys = std::move(i_Keys);
    return curve;
}

float Curve::Evaluate(float i_Time) const {
    if (Keys.empty()) return 0;
    // Finds the first key strictly later, so the span is above 0 and the last of several keys at
    // one time wins.
    const auto next = std::ranges::upper_bound(Keys, i_Time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Key &from = next[-1], &to = *next;
    const float span = to.Time - from.Time;
    const float t = (i_Time - from.Time) / span, u = 1 - t;
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * u * (from.OutSlope * u - to.InSlope * t);
}

} // namespace Engine
