#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float k_HalfTurn = std::numbers::pi_v<float>;

/// Each family is defined by its `In` shape; the other two are reflections of it.
using Shape = float (*)(float);

float sine(float i_T) {
    return 1 - std::cos(i_T * k_HalfTurn / 2);
}
float quad(float i_T) {
    return i_T * i_T;
}
float cubic(float i_T) {
    return i_T * i_T * i_T;
}
float quart(float i_T) {
    return quad(quad(i_T));
}
float quint(float i_T) {
    return quart(i_T) * i_T;
}
float expo(float i_T) {
    return std::exp2(10 * (i_T - 1));
}
float circ(float i_T) {
    return 1 - std::sqrt(1 - i_T * i_T);
}

float elastic(float i_T) {
    constexpr float k_Period = 0.3f;
    return expo(i_T) * std::cos((i_T - 1) * 2 * k_HalfTurn / k_Period);
}

float back(float i_T) {
    constexpr float k_Pull = 1.70158f; // overshoots by a tenth
    return i_T * i_T * ((k_Pull + 1) * i_T - k_Pull);
}

float bounce(float i_T) {
    // A drop and three hops, each half as long as the one before, measured in drop times.
    const float time = (1 - i_T) * 2.75f;
    const auto hop = [time](float i_Peak, float i_HalfLength) { return quad(i_HalfLength) - quad(time - i_Peak); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    if (time < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

/// In the order of `eEase`.
constexpr Shape k_Families[] = {sine, quad, cubic, quart, quint, expo, circ, elastic, back, bounce};

} // namespace

float ApplyEase(eEase i_Ease, float i_Progress) {
    if (i_Progress <= 0) return 0;
    if (i_Progress >= 1) return 1;
    if (i_Ease == eEase::Linear) return i_Progress;

    const int index = static_cast<int>(i_Ease) - static_cast<int>(eEase::InSine);
    const Shape in = k_Families[index / 3];
    switch (index % 3) {
    case 0: return in(i_Progress);
    case 1: return 1 - in(1 - i_Progress);
    default: return i_Progress < 0.5f ? in(2 * i_Progress) / 2 : 1 - in(2 - 2 * i_Progress) / 2;
    }
}

} // namespace Engine
