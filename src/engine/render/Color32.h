#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

/// An sRGB colour in four bytes, as textures and vertices store it. White unless told otherwise.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Opaque white.
    constexpr Color32() = default;
    /// From bytes; opaque unless told.
    constexpr Color32(std::uint8_t i_R, std::uint8_t i_G, std::uint8_t i_B, std::uint8_t i_A = 255)
        : r(i_R), g(i_G), b(i_B), a(i_A) {}
    /// From a colour of 0..1, each channel clamped.
    constexpr Color32(const Color& i_Color)
        : r(ToByte(i_Color.r)), g(ToByte(i_Color.g)), b(ToByte(i_Color.b)), a(ToByte(i_Color.a)) {}

    /// Each channel back to 0..1.
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    /// Whether all four bytes match.
    bool operator==(const Color32&) const = default;

    /// 0..1 to 0..255, clamped.
    static constexpr std::uint8_t ToByte(float i_Value) {
        return static_cast<std::uint8_t>(i_Value > 0 ? std::min(i_Value, 1.f) * 255 + 0.5f : 0);
    }
};

} // namespace Engine
