/*
 * Paints sprites and glyphs on first request, packs them into square texture pages and returns the
 * cached region from then on. Each Of rounds its request to coarse steps, looks up the key and on
 * a miss paints a bitmap for store, which takes a place from reserve and uploads it. Pages,
 * shelves and regions belong together and are dropped together.
 */
#include "engine/ui/drawing/UiAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

constexpr int k_PageSide = 1024;
// Leaves room for the one-pixel rim that store adds on each side.
constexpr int k_LargestPicture = k_PageSide - 2;
constexpr std::size_t k_MostPages = 8; ///< beyond this, everything is forgotten and painted again as needed
constexpr float k_LargestSprite = 720; ///< pixels; larger ones are stretched
constexpr float k_SizeSteps = 4; ///< per pixel of type size
constexpr float k_GreySteps = 4;

} // namespace

const UiAtlas::Region& UiAtlas::Of(const SpriteArt& i_Art, float i_PixelsPerUnit, float i_Desaturation) {
    // Caps the longer side: art of 100 x 50 units at 10 pixels per unit gets 7.2, so 720 x 360.
    const float scale = std::min(i_PixelsPerUnit, k_LargestSprite / std::max(i_Art.Size.x, i_Art.Size.y));
    const IVec2 size = glm::max(IVec2(glm::round(i_Art.Size * scale)), 1);
    const int grey = RoundToInt(Clamp01(i_Desaturation) * k_GreySteps);
    // The sum is enough to tell sizes apart: as the scale grows neither side of the same art
    // shrinks, so equal sums mean equal sides. The art is known by its address, which must stay
    // its own while it is cached.
    const Key key{&i_Art, size.x + size.y, grey};
    if (const auto found = m_Regions.find(key); found != m_Regions.end()) return found->second;

    Bitmap bitmap(size.x, size.y);
    SpritePainter painter(bitmap, i_Art.Size);
    i_Art.Paint(painter);
    if (grey > 0) bitmap.Desaturate(float(grey) / k_GreySteps);
    return m_Regions[key] = store(bitmap, IVec2(0));
}

const UiAtlas::Region& UiAtlas::Of(const Glyph& i_Glyph, float i_PixelsPerEm, float i_OutlinePixels) {
    // In quarters of a pixel: 20.3 becomes 81, and is rendered at 20.25.
    const int size = RoundToInt(i_PixelsPerEm * k_SizeSteps);
    const int outline = RoundToInt(i_OutlinePixels * k_SizeSteps);
    const Key key{&i_Glyph, size, outline};
    if (const auto found = m_Regions.find(key); found != m_Regions.end()) return found->second;

    const GlyphImage image = Fonts::Render(i_Glyph, float(size) / k_SizeSteps, float(outline) / k_SizeSteps);
    // One clear pixel all round, so that store repeats clear edges rather than ink. A glyph too
    // large for a page is cropped by Draw.
    Bitmap padded(std::min(image.Pixels.Width + 2, k_LargestPicture),
                  std::min(image.Pixels.Height + 2, k_LargestPicture));
    padded.Draw(image.Pixels, 1, 1);
    // The offset moves back by the padding, so the glyph keeps its place.
    return m_Regions[key] = store(padded, {image.Left - 1, image.Bottom - 1});
}

void UiAtlas::Run(ePhase i_Phase) {
    // Waits for the end of the frame, since regions handed out during it still point to the pages.
    if (i_Phase != ePhase::EndOfFrame || m_Pages.size() <= k_MostPages) return;
    m_Regions.clear();
    m_Pages.clear();
    // Shelves left behind would make reserve hand out places on pages that are gone.
    m_Shelves.clear();
}

/// The edge pixels are repeated once all round, so that filtering never reaches a neighbour.
UiAtlas::Region UiAtlas::store(const Bitmap& i_Bitmap, IVec2 i_Offset) {
    const IVec2 size(i_Bitmap.Width, i_Bitmap.Height);
    std::vector<Color32> texels;
    texels.reserve(std::size_t((size.x + 2) * (size.y + 2)));
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const Bitmap::Pixel pixel = i_Bitmap.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
            texels.emplace_back(pixel.R, pixel.G, pixel.B, pixel.A);
        }
    }
    // Has to come before the use of m_Pages.back(), as it may add the page that the place is on.
    const IVec2 corner = reserve(size + 2);
    m_Pages.back()->SetPixels(corner.x, corner.y, size.x + 2, size.y + 2, texels);
    return {m_Pages.back().get(),
            {Vec2(corner + 1) / float(k_PageSide), Vec2(corner + 1 + size) / float(k_PageSide)},
            {Vec2(i_Offset), Vec2(i_Offset + size)}};
}

IVec2 UiAtlas::reserve(IVec2 i_Size) {
    auto shelf = std::ranges::find_if(m_Shelves, [i_Size](const Shelf& i_Shelf) {
        // Takes only what fills more than half the shelf's height, to limit waste: a shelf of 40
        // accepts heights from 21 to 40.
        return i_Size.y <= i_Shelf.Height && 2 * i_Size.y > i_Shelf.Height && i_Shelf.Next.x + i_Size.x <= k_PageSide;
    });
    if (shelf == m_Shelves.end()) {
        // With no shelves the page counts as full, which makes the first request open one.
        int bottom = m_Shelves.empty() ? k_PageSide : m_Shelves.back().Next.y + m_Shelves.back().Height;
        if (bottom + i_Size.y > k_PageSide) {
            m_Pages.push_back(std::make_shared<Texture>(k_PageSide, k_PageSide, Color32(0, 0, 0, 0),
                                                        TextureSettings{.IsPremultiplied = true}));
            // Shelves describe the last page only; room left on earlier pages is given up.
            m_Shelves.clear();
            bottom = 0;
        }
        shelf = m_Shelves.insert(m_Shelves.end(), {{0, bottom}, i_Size.y});
    }
    // Returns the old free corner and moves the shelf's on by the width.
    return std::exchange(shelf->Next, shelf->Next + IVec2(i_Size.x, 0));
}

float SteppedScale(float i_Scale) {
    // Rounds up to a quarter power of two: 1.1 becomes about 1.19. The 0.01 keeps a scale already
    // on a step, such as 2, from slipping to the next through rounding error, and the floor keeps
    // the logarithm finite at zero.
    return std::exp2(std::ceil(std::log2(std::max(i_Scale, 1e-3f)) * 4 - 0.01f) / 4);
}

} // namespace Engine
