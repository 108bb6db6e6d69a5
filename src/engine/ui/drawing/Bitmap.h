#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Pixels on the CPU: sRGB with premultiplied alpha, row 0 at the bottom.
struct Bitmap {
    struct Pixel {
        std::uint8_t R = 0, G = 0, B = 0, A = 0;
    };

    /// An empty bitmap, or a clear one of that size.
    Bitmap() = default;
    Bitmap(int i_Width, int i_Height);

    /// The pixel at a column and a row from the bottom; out of range is undefined.
    Pixel& At(int i_X, int i_Y) { return Pixels[static_cast<std::size_t>(i_Y * Width + i_X)]; }
    Pixel At(int i_X, int i_Y) const { return Pixels[static_cast<std::size_t>(i_Y * Width + i_X)]; }

    /// Lays a colour over a pixel, covering this fraction of it.
    void Blend(int i_X, int i_Y, Color i_Color, float i_Coverage);
    /// Lays another bitmap, tinted, over this one; what falls outside is dropped.
    void Draw(const Bitmap& i_Source, int i_Left, int i_Bottom, Color i_Tint = Color{1, 1, 1, 1});
    /// Moves every pixel towards grey: 0 keeps the colour, 1 is grey.
    void Desaturate(float i_Amount);
    /// A smoothly scaled copy, at least one pixel each way.
    Bitmap Resized(int i_Width, int i_Height) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// Moves a colour towards the grey of the same brightness.
Color Desaturated(Color i_Color, float i_Amount);

} // namespace Engine
