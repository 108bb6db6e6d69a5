#pragma once

namespace Cellblock {

/// Curves over 0..1, for motion that is worked out by hand rather than tweened.
namespace Easing::Quadratic {

constexpr float In(float i_K) {
    return i_K * i_K;
}
constexpr float Out(float i_K) {
    return i_K * (2 - i_K);
}

} // namespace Easing::Quadratic

} // namespace Cellblock
