#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/drawing/Bitmap.h"

#include <string_view>
#include <vector>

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

/// A glyph where the shaper put it, in ems of its run's size.
struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    std::size_t Cluster = 0; ///< the index, in the text that was shaped, of the first character it draws
    float Advance = 0;
    Vec2 Offset{0};
};

/// The typefaces, each opened when it is first needed.
namespace Fonts {

inline constexpr float k_CapHeight = 0.67f; ///< ems

/// Throws a LaunchError unless every font file is there.
void RequireFiles();
/// From the font itself, else the emoji, else the fallback for other scripts, else the "unknown" mark.
const Glyph& Find(eFont i_Font, char32_t i_Character);
/// The face that draws the character, tried in the order of Find, with the emoji first when asked; -1 for none.
int FaceOf(eFont i_Font, char32_t i_Character, bool i_PrefersEmoji = false);
/// Whether the face draws the character itself; false for a negative face.
bool Has(int i_Face, char32_t i_Character);
/// Whether it is the face that draws emoji in colour.
bool IsEmojiFace(int i_Face);
/// Shapes i_Text[i_Begin, i_End) in one face and direction, joining, combining and ligating as the script and the face
/// ask; the rest of the text is the context. Right to left comes out in the order it is drawn.
std::vector<PlacedGlyph> Shape(int i_Face, std::u32string_view i_Text, std::size_t i_Begin, std::size_t i_End,
                               bool i_IsRightToLeft);
/// White unless it is an emoji, and fattened by i_Outline pixels.
GlyphImage Render(const Glyph& i_Glyph, float i_PixelsPerEm, float i_Outline = 0);
/// An emoji's picture fitted into a square; empty for any other glyph.
Bitmap RenderEmoji(const Glyph& i_Glyph, int i_Side);

} // namespace Fonts
} // namespace Engine
