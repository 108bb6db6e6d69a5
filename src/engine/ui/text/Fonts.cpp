/*
 * Finds, shapes and renders glyphs, with FreeType for lookup and pixels and HarfBuzz for
 * placement. FaceOf picks a face for a character, Shape turns a run of text into placed glyphs of
 * that face, and Render paints one of them at a given size. Faces, shapers and glyphs are opened
 * or made on first use and kept in static storage without locks, so calls must not overlap on
 * different threads. Sizes are in ems until Render converts them to pixels.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/core/Errors.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>

namespace Engine::Fonts {
namespace {

// A face's number is its index here. FaceOf casts an eFont straight to such a number and the two
// constants below point at the other entries, so this order must stay in step with both.
constexpr std::array k_Files{"fonts/LeagueSpartan-Bold.otf", "fonts/LeagueSpartan-Black.otf",
                             "fonts/NotoColorEmoji.ttf", "fonts/DejaVuSans-Bold.ttf"};
constexpr int k_EmojiFace = 2;
constexpr int k_FallbackFace = 3;
constexpr float k_EmojiSide = 1.05f; ///< ems
constexpr float k_EmojiAdvance = 1.15f; ///< ems
constexpr float k_SubPixels = 64; ///< FreeType's fixed point

/// Owns FreeType, and through it the faces.
class Library final {
public:
    Library() {
        if (FT_Init_FreeType(&m_Library) != 0) throw LaunchError("FreeType cannot start");
    }
    ~Library() {
        // These hold their own copy of the font data, apart from FreeType's. Slots that were never
        // filled are null, which HarfBuzz ignores.
        for (hb_font_t* shaper : m_Shapers) hb_font_destroy(shaper);
        FT_Done_FreeType(m_Library);
    }
    // A copy would release the same handles twice.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    FT_Library Handle() const { return m_Library; }

    FT_Face Face(int i_Face) {
        // A reference into the array, so that FT_New_Face below stores the opened face straight
        // into the cache.
        FT_Face& face = m_Faces.at(static_cast<std::size_t>(i_Face));
        if (face) return face;
        const std::string path = Assets::PathOf(k_Files.at(static_cast<std::size_t>(i_Face)));
        if (const FT_Error error = FT_New_Face(m_Library, path.c_str(), 0, &face); error != 0) {
            if (error == FT_Err_Out_Of_Memory) throw std::bad_alloc();
            throw LaunchError("cannot read the font " + path);
        }
        // A font of colour pictures has fixed sizes instead of scalable outlines, so one must be
        // selected before a glyph can load.
        if (i_Face == k_EmojiFace) FT_Select_Size(face, 0);
        return face;
    }

    /// The same face for HarfBuzz, in font units.
    hb_font_t* Shaper(int i_Face) {
        hb_font_t*& shaper = m_Shapers.at(static_cast<std::size_t>(i_Face));
        if (shaper) return shaper;
        const std::string path = Assets::PathOf(k_Files.at(static_cast<std::size_t>(i_Face)));
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) throw LaunchError("cannot read the font " + path);
        hb_face_t* face = hb_face_create(blob, 0);
        // A new HarfBuzz font scales to its units per em, hence positions in font units. It keeps
        // its own reference to the face, and the face to the blob, so the local ones are released
        // below.
        shaper = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return shaper;
    }

private:
    FT_Library m_Library = nullptr;
    std::array<FT_Face, k_Files.size()> m_Faces{};
    std::array<hb_font_t*, k_Files.size()> m_Shapers{};
};

Library& library() {
    // Built on the first call. If the constructor throws, the next call tries again.
    static Library s_Library;
    return s_Library;
}

// Zero when the face lacks the character.
unsigned indexOf(int i_Face, char32_t i_Character) {
    return FT_Get_Char_Index(library().Face(i_Face), i_Character);
}

/// Each glyph once, so that it can stand for itself by its address.
const Glyph& glyphAt(int i_Face, unsigned i_Index) {
    static std::unordered_map<std::uint64_t, Glyph> s_Glyphs;
    // The face takes the upper 32 bits and the index the lower, so equal indices in different
    // faces stay apart.
    const std::uint64_t key = std::uint64_t(i_Face) << 32 | i_Index;
    if (const auto found = s_Glyphs.find(key); found != s_Glyphs.end()) return found->second;
    Glyph glyph{i_Face, i_Index, k_EmojiAdvance, i_Face == k_EmojiFace};
    if (!glyph.IsEmoji) {
        const FT_Face face = library().Face(i_Face);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, i_Index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances come in font units: 600 in a face of 1000 units per em is 0.6.
        glyph.Advance = static_cast<float>(advance) / face->units_per_EM;
    }
    // An unordered_map does not move its elements when it grows, and nothing is erased, so the
    // reference stays valid.
    return s_Glyphs.emplace(key, glyph).first->second;
}

const Glyph& lookUp(eFont i_Font, char32_t i_Character) {
    const int face = FaceOf(i_Font, i_Character);
    if (face >= 0) return glyphAt(face, indexOf(face, i_Character));
    if (i_Character == Utf8::k_Replacement) return glyphAt(k_FallbackFace, 0);
    // Goes at most one call deep: if no face has the replacement character either, the line above
    // returns glyph 0, which fonts reserve for missing characters.
    return lookUp(i_Font, Utf8::k_Replacement);
}

Bitmap copyOf(const FT_Bitmap& i_Source) {
    Bitmap result(static_cast<int>(i_Source.width), static_cast<int>(i_Source.rows));
    for (int y = 0; y < result.Height; ++y) {
        // Flips the rows, so that row 0 is the bottom one: with three rows, y = 0 reads source row
        // 2. Stepping by the pitch rather than the width skips any padding.
        const std::uint8_t* row = i_Source.buffer + (result.Height - 1 - y) * i_Source.pitch;
        for (int x = 0; x < result.Width; ++x) {
            // Colour pixels change from BGRA to RGBA. Grey coverage goes into all four channels,
            // which is white with its alpha multiplied in: 128 gives (128, 128, 128, 128).
            if (i_Source.pixel_mode == FT_PIXEL_MODE_BGRA)
                result.At(x, y) = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
            else
                result.At(x, y) = {row[x], row[x], row[x], row[x]};
        }
    }
    return result;
}

/// Renders the glyph that the face has loaded, or a stroke along its edge.
GlyphImage renderLoaded(FT_Face i_Face, float i_StrokeRadius) {
    FT_Glyph glyph = nullptr;
    // Takes a copy, so the glyph loaded in the face stays as it was and can be rendered a second
    // time for the outline.
    if (FT_Get_Glyph(i_Face->glyph, &glyph) != 0) return {};
    if (FT_Stroker stroker = nullptr; i_StrokeRadius > 0 && FT_Stroker_New(library().Handle(), &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(i_StrokeRadius * k_SubPixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its stroke and frees the former one. Without a stroker the plain
        // glyph is rendered.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType gives the top row's height above the baseline: a top of 10 with 14 rows puts
        // the bottom at -4. The pixels are copied because FT_Done_Glyph frees the bitmap.
        image = {copyOf(rendered.bitmap), rendered.left, rendered.top - static_cast<int>(rendered.bitmap.rows)};
    }
    FT_Done_Glyph(glyph);
    return image;
}

int whole(float i_Value) {
    return static_cast<int>(std::lround(i_Value));
}

} // namespace

void RequireFiles() {
    for (const char* file : k_Files)
        if (!Assets::Exists(file)) throw LaunchError("the font " + Assets::PathOf(file) + " is missing");
}

const Glyph& Find(eFont i_Font, char32_t i_Character) {
    static std::array<std::unordered_map<char32_t, const Glyph*>, 2> s_Known;
    // Each font has its own table, because the same character may resolve to a different face.
    auto& known = s_Known.at(static_cast<std::size_t>(i_Font));
    if (const auto found = known.find(i_Character); found != known.end()) return *found->second;
    return *known.emplace(i_Character, &lookUp(i_Font, i_Character)).first->second;
}

int FaceOf(eFont i_Font, char32_t i_Character, bool i_PrefersEmoji) {
    const int own = static_cast<int>(i_Font);
    const std::array order =
        i_PrefersEmoji ? std::array{k_EmojiFace, own, k_FallbackFace} : std::array{own, k_EmojiFace, k_FallbackFace};
    for (const int face : order)
        if (indexOf(face, i_Character) != 0) return face;
    // No face has it. Callers must handle this before using the number as an index.
    return -1;
}

bool Has(int i_Face, char32_t i_Character) {
    return i_Face >= 0 && indexOf(i_Face, i_Character) != 0;
}

bool IsEmojiFace(int i_Face) {
    return i_Face == k_EmojiFace;
}

std::vector<PlacedGlyph> Shape(int i_Face, std::u32string_view i_Text, std::size_t i_Begin, std::size_t i_End,
                               bool i_IsRightToLeft) {
    static hb_buffer_t* const s_Buffer = hb_buffer_create();
    hb_buffer_clear_contents(s_Buffer);
    // The text's start and end are flagged only where the run touches them. Joiners and selectors
    // do their work in shaping but leave no glyph.
    hb_buffer_set_flags(s_Buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES |
                                                    (i_Begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                    (i_End == i_Text.size() ? HB_BUFFER_FLAG_EOT : 0)));
    static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
    // The whole text goes in with the run marked inside it, so the neighbours count as context and
    // clusters come back as indices into the whole text.
    hb_buffer_add_utf32(s_Buffer, reinterpret_cast<const std::uint32_t*>(i_Text.data()), int(i_Text.size()),
                        unsigned(i_Begin), int(i_End - i_Begin));
    hb_buffer_set_direction(s_Buffer, i_IsRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, here the script and language; the direction stays.
    hb_buffer_guess_segment_properties(s_Buffer);
    hb_font_t* const shaper = library().Shaper(i_Face);
    hb_shape(shaper, s_Buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(s_Buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(s_Buffer, nullptr);
    const float perUnit = 1.f / static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, this field holds the glyph's index, not the character.
        const Glyph& glyph = glyphAt(i_Face, infos[i].codepoint);
        if (glyph.IsEmoji) { // drawn as a square picture of a fixed width
            // A picture the shaper gave no advance keeps none, so it does not widen the text.
            glyphs.push_back({&glyph, infos[i].cluster, positions[i].x_advance > 0 ? k_EmojiAdvance : 0, Vec2(0)});
            continue;
        }
        glyphs.push_back({&glyph, infos[i].cluster, float(positions[i].x_advance) * perUnit,
                          Vec2(float(positions[i].x_offset), float(positions[i].y_offset)) * perUnit});
    }
    return glyphs;
}

GlyphImage Render(const Glyph& i_Glyph, float i_PixelsPerEm, float i_Outline) {
    // Centres the picture in its advance and on half the height of a capital. At 100 pixels per em
    // the side is 105, the left 5 and the bottom -19.
    if (i_Glyph.IsEmoji)
        return {RenderEmoji(i_Glyph, whole(k_EmojiSide * i_PixelsPerEm)),
                whole((k_EmojiAdvance - k_EmojiSide) / 2 * i_PixelsPerEm),
                whole((k_CapHeight - k_EmojiSide) / 2 * i_PixelsPerEm)};

    const FT_Face face = library().Face(i_Glyph.Face);
    // At 72 dots per inch a point is a pixel, so the size is the pixels per em in 64ths. Embedded
    // bitmaps are refused because a stroke needs an outline.
    if (FT_Set_Char_Size(face, 0, whole(i_PixelsPerEm * k_SubPixels), 72, 72) != 0 ||
        FT_Load_Glyph(face, i_Glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    GlyphImage letter = renderLoaded(face, 0);
    if (i_Outline <= 0) return letter;
    GlyphImage fattened = renderLoaded(face, i_Outline);
    // The stroke follows the edge, so the letter itself goes on top to fill the middle. The
    // offsets line up both pens: lefts of 2 and -1 differ by 3.
    fattened.Pixels.Draw(letter.Pixels, letter.Left - fattened.Left, letter.Bottom - fattened.Bottom);
    return fattened;
}

Bitmap RenderEmoji(const Glyph& i_Glyph, int i_Side) {
    if (!i_Glyph.IsEmoji || i_Side <= 0) return {};
    const FT_Face face = library().Face(k_EmojiFace);
    if (FT_Load_Glyph(face, i_Glyph.Index, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
    // The font's pictures are square, with a clear margin at the left and right.
    const Bitmap picture = copyOf(face->glyph->bitmap);
    Bitmap square(picture.Height, picture.Height);
    // A picture wider than high gets a negative offset, which trims both sides equally: 136 by 128
    // starts at -4.
    square.Draw(picture, (picture.Height - picture.Width) / 2, 0);
    return square.Resized(i_Side, i_Side);
}

} // namespace Engine::Fonts
