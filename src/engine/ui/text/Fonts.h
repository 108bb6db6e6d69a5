#pragma once

#include "engine/ui/TextStyle.h"
#include "engine/ui/drawing/Bitmap.h"

namespace Engine {

/// A character's shape in whichever face has one. Lives as long as the process.
struct Glyph {
    int Face = 0;
    unsigned Index = 0;
    float Advance = 0; ///< ems
    bool IsEmoji = false;
};

/// A glyph's pixels, and where their bottom left corner lies from the pen.
struct GlyphImage {
    Bitmap Pixels;
    int Left = 0;
    int Bottom = 0;
};

/// The typefaces, each opened when it is first needed.
namespace Fonts {

inline constexpr float k_CapHeight = 0.67f; ///< ems

/// Throws a LaunchError unless every font file is there.
void RequireFiles();
/// From the font itself, else the emoji, else the fallback for other scripts, else the "unknown" mark.
const Glyph& Find(eFont i_Font, char32_t i_Character);
/// White unless it is an emoji, and fattened by i_Outline pixels.
GlyphImage Render(const Glyph& i_Glyph, float i_PixelsPerEm, float i_Outline = 0);
/// An emoji's picture fitted into a square; empty for any other glyph.
Bitmap RenderEmoji(const Glyph& i_Glyph, int i_Side);

} // namespace Fonts
} // namespace Engine
