#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"

namespace Cellblock {

/// Curves over 0..1, for motion that is worked out by hand rather than tweened. Each family but the linear one has an
/// In, an Out and an InOut; `TweenEase` gives a tween the same curve.
namespace Easing {

enum class Type {
    Linear,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    SinusoidalIn,
    SinusoidalOut,
    SinusoidalInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The tweens' ease of the same shape.
eEase TweenEase(Type i_Type);
/// The curve of that type at `i_K`.
float Ease(Type i_Type, float i_K);

constexpr float Linear(float i_K) {
    return i_K;
}

namespace Quadratic {
constexpr float In(float i_K) {
    return i_K * i_K;
}
constexpr float Out(float i_K) {
    return i_K * (2 - i_K);
}
constexpr float InOut(float i_K) {
    return i_K < 0.5f ? 2 * i_K * i_K : -1 + (4 - 2 * i_K) * i_K;
}
} // namespace Quadratic

// The other families share the tweens' shapes.
#define CELLBLOCK_EASING_FAMILY(Family)                                                                                \
    namespace Family {                                                                                                 \
    inline float In(float i_K) {                                                                                       \
        return Ease(Type::Family##In, i_K);                                                                            \
    }                                                                                                                  \
    inline float Out(float i_K) {                                                                                      \
        return Ease(Type::Family##Out, i_K);                                                                           \
    }                                                                                                                  \
    inline float InOut(float i_K) {                                                                                    \
        return Ease(Type::Family##InOut, i_K);                                                                         \
    }                                                                                                                  \
    }
CELLBLOCK_EASING_FAMILY(Cubic)
CELLBLOCK_EASING_FAMILY(Quartic)
CELLBLOCK_EASING_FAMILY(Quintic)
CELLBLOCK_EASING_FAMILY(Sinusoidal)
CELLBLOCK_EASING_FAMILY(Exponential)
CELLBLOCK_EASING_FAMILY(Circular)
CELLBLOCK_EASING_FAMILY(Elastic)
CELLBLOCK_EASING_FAMILY(Back)
CELLBLOCK_EASING_FAMILY(Bounce)
#undef CELLBLOCK_EASING_FAMILY

} // namespace Easing

} // namespace Cellblock
