/*
 * Defines the arcade game's sprites as named drawings: a jagged burst, bare or with a hit word on
 * it, and the two states of a life. The bursts share one painter that works in fractions of the
 * sprite's size.
 */
#include "content/arcade/ArcadeSprites.h"

#include "content/kit/Palette.h"
#include "engine/ui/SpritePainter.h"

namespace Cellblock {
namespace {

using namespace Palette;

/// Fills a sprite of that size.
void paintBurst(SpritePainter& io_Painter, Vec2 i_Size, Color i_Color) {
    constexpr int k_Corners = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i < k_Corners; ++i) {
        const float angle = 2 * k_Pi * float(i) / k_Corners;
        // Odd corners are the notches, and the spikes between them alternate long and short: 0.47,
        // 0.34, 0.43, 0.34 and again. Staying under 0.5 leaves room for the outline.
        const float radius = i % 2 ? 0.34f : i % 4 ? 0.43f : 0.47f;
        outline.push_back(radius * i_Size * Vec2(std::cos(angle), std::sin(angle)));
    }
    io_Painter.Polygon(outline, 1, i_Color);
    io_Painter.Outline(i_Size.y * 0.022f, k_Ink);
}

Sprite hitWord(std::string i_Word, Color i_Color) {
    static constexpr Vec2 k_Size{320, 230};
    // The name comes from the word alone, so each word should have one colour. The painter
    // captures by value and does not depend on this call's arguments.
    return Sprite::Define("Arcade" + i_Word, k_Size, [=](SpritePainter& io_Painter) {
        paintBurst(io_Painter, k_Size, i_Color);
        io_Painter.Text(i_Word, {}, 72, k_Ink);
    });
}

} // namespace

Sprite ArcadeSprites::Burst() {
    static constexpr Vec2 k_Size{760, 500};
    return Sprite::Define("ArcadeBurst", k_Size,
                          [](SpritePainter& io_Painter) { paintBurst(io_Painter, k_Size, k_Reward); });
}

Sprite ArcadeSprites::Heart(bool i_IsLeft) {
    return Sprite::Define(i_IsLeft ? "ArcadeHeart" : "ArcadeLostHeart", Vec2(128), [=](SpritePainter& io_Painter) {
        io_Painter.Emoji(i_IsLeft ? "❤️" : "🖤", {}, 108);
        io_Painter.Outline(8, i_IsLeft ? k_White : k_Ink);
    });
}

std::vector<Sprite> ArcadeSprites::HitWords() {
    return {hitWord("POW!", k_Reward), hitWord("BAM!", k_Sky), hitWord("OOF!", k_White), hitWord("BONK", k_Go)};
}

} // namespace Cellblock
