/*
 * Composites, greys and scales premultiplied pixels on the CPU. Blend and Draw both bring their
 * input to premultiplied channels from 0 to 255 and leave the mixing to layOver.
 */
#include "engine/ui/drawing/Bitmap.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>

namespace Engine {
namespace {

std::uint8_t toByte(float i_Value) {
    // Adding a half makes the cast round to nearest; the clamp keeps it within a byte.
    return static_cast<std::uint8_t>(std::clamp(i_Value + 0.5f, 0.f, 255.f));
}

/// The channels are premultiplied, from 0 to 255.
void layOver(Bitmap::Pixel& i_Pixel, float i_Red, float i_Green, float i_Blue, float i_Alpha) {
    // What the new layer leaves uncovered of the old. Opaque red at half coverage over opaque
    // white has alpha 127.5 and keeps 0.5, giving 255, 128, 128, 255.
    const float kept = 1 - i_Alpha / 255;
    i_Pixel = {toByte(i_Red + i_Pixel.R * kept), toByte(i_Green + i_Pixel.G * kept), toByte(i_Blue + i_Pixel.B * kept),
               toByte(i_Alpha + i_Pixel.A * kept)};
}

} // namespace

Bitmap::Bitmap(int i_Width, int i_Height)
    : Width(i_Width), Height(i_Height), Pixels(static_cast<std::size_t>(i_Width * i_Height)) {}

void Bitmap::Blend(int i_X, int i_Y, Color i_Color, float i_Coverage) {
    const float alpha = i_Color.a * i_Coverage * 255;
    layOver(At(i_X, i_Y), i_Color.r * alpha, i_Color.g * alpha, i_Color.b * alpha, alpha);
}

void Bitmap::Draw(const Bitmap& i_Source, int i_Left, int i_Bottom, Color i_Tint) {
    // The bounds clip to both bitmaps: with i_Left at -3, columns start at the source's column 3,
    // which lands on column 0 here.
    for (int y = std::max(0, -i_Bottom); y < std::min(i_Source.Height, Height - i_Bottom); ++y) {
        for (int x = std::max(0, -i_Left); x < std::min(i_Source.Width, Width - i_Left); ++x) {
            const Pixel source = i_Source.At(x, y);
            if (source.A == 0) continue;
            // The source is premultiplied, so the tint's alpha has to scale the colour channels as
            // well.
            layOver(At(x + i_Left, y + i_Bottom), source.R * i_Tint.r * i_Tint.a, source.G * i_Tint.g * i_Tint.a,
                    source.B * i_Tint.b * i_Tint.a, source.A * i_Tint.a);
        }
    }
}

void Bitmap::Desaturate(float i_Amount) {
    for (Pixel& pixel : Pixels) {
        // Works on premultiplied channels as they are: grey is a weighted sum, so the alpha factor
        // carries through it.
        const Color grey = Desaturated(Color{pixel.R * 1.f, pixel.G * 1.f, pixel.B * 1.f, 1}, i_Amount);
        pixel = {toByte(grey.r), toByte(grey.g), toByte(grey.b), pixel.A};
    }
}

Bitmap Bitmap::Resized(int i_Width, int i_Height) const {
    Bitmap result(std::max(i_Width, 1), std::max(i_Height, 1));
    // Taking the front of an empty vector is undefined, so an empty source gives a clear result.
    if (Pixels.empty()) return result;
    // A stride of 0 means that rows are tightly packed.
    stbir_resize_uint8(&Pixels.front().R, Width, Height, 0, &result.Pixels.front().R, result.Width, result.Height, 0,
                       4);
    // The filter overshoots at edges, and a channel above its alpha would glow.
    for (Pixel& pixel : result.Pixels)
        pixel = {std::min(pixel.R, pixel.A), std::min(pixel.G, pixel.A), std::min(pixel.B, pixel.A), pixel.A};
    return result;
}

Color Desaturated(Color i_Color, float i_Amount) {
    // The weights add up to 1, so white stays white. Pure red moved halfway becomes 0.65, 0.15,
    // 0.15.
    const float grey = 0.3f * i_Color.r + 0.59f * i_Color.g + 0.11f * i_Color.b;
    return Color{Lerp(i_Color.r, grey, i_Amount), Lerp(i_Color.g, grey, i_Amount), Lerp(i_Color.b, grey, i_Amount),
                 i_Color.a};
}

} // namespace Engine
