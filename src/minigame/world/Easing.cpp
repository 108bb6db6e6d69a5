/*
 * Turns a curve type into the tweens' ease by table lookup, and evaluates curves, using the
 * header's own formulas for the linear and quadratic ones.
 */
#include "minigame/world/Easing.h"

#include <array>

namespace Cellblock::Easing {

eEase TweenEase(Type i_Type) {
    // In the order of `Type`.
    constexpr std::array k_Eases{
        eEase::Linear,       eEase::InQuad,  eEase::OutQuad,  eEase::InOutQuad,  eEase::InCubic,   eEase::OutCubic,
        eEase::InOutCubic,   eEase::InQuart, eEase::OutQuart, eEase::InOutQuart, eEase::InQuint,   eEase::OutQuint,
        eEase::InOutQuint,   eEase::InSine,  eEase::OutSine,  eEase::InOutSine,  eEase::InExpo,    eEase::OutExpo,
        eEase::InOutExpo,    eEase::InCirc,  eEase::OutCirc,  eEase::InOutCirc,  eEase::InElastic, eEase::OutElastic,
        eEase::InOutElastic, eEase::InBack,  eEase::OutBack,  eEase::InOutBack,  eEase::InBounce,  eEase::OutBounce,
        eEase::InOutBounce,
    };
    // Catches a missing or surplus entry, but not two that are swapped.
    static_assert(k_Eases.size() == std::size_t(Type::BounceInOut) + 1);
    // A negative value becomes a huge index here, so the one comparison below sends it to `Linear`
    // too.
    const auto index = std::size_t(i_Type);
    return index < k_Eases.size() ? k_Eases[index] : eEase::Linear;
}

float Ease(Type i_Type, float i_K) {
    switch (i_Type) {
    case Type::Linear: return Linear(i_K);
    case Type::QuadraticIn: return Quadratic::In(i_K);
    case Type::QuadraticOut: return Quadratic::Out(i_K);
    case Type::QuadraticInOut: return Quadratic::InOut(i_K);
    // Calling `Cubic::In` and its like here would recurse without end, as they call `Ease`
    // themselves.
    default: return ApplyEase(TweenEase(i_Type), i_K);
    }
}

} // namespace Cellblock::Easing
