/*
 * Paints a gold coin in code, as discs and stars stacked from back to front on a 128-unit square.
 */
#include "content/kit/CoinSprite.h"

#include "content/kit/Palette.h"
#include "engine/ui/SpritePainter.h"

namespace Cellblock {

namespace {

// Ten corners, 36 degrees apart from +y, alternate between the tips and the notches: a radius of
// 26 puts the notches at 12.5.
std::vector<Vec2> starPoints(Vec2 i_Centre, float i_Radius) {
    std::vector<Vec2> points;
    for (int index = 0; index < 10; ++index) {
        const float angle = static_cast<float>(index) * k_Pi / 5;
        points.push_back(i_Centre + Vec2(std::sin(angle), std::cos(angle)) * i_Radius * (index % 2 ? 0.48f : 1));
    }
    return points;
}

// Order matters: later shapes cover earlier ones, leaving the darker, lower copies showing as
// thickness.
void paintCoin(SpritePainter& io_Painter) {
    const Color edge = Color::Hex(0xe08a1e);
    const Color face = Color::Hex(0xf9b22d);
    io_Painter.Circle({0, -4}, 53, edge);
    io_Painter.Circle({0, 4}, 53, Palette::k_Reward);
    io_Painter.Circle({0, 4}, 40, face);
    io_Painter.Polygon(starPoints({0, -1}, 26), 4, edge);
    io_Painter.Polygon(starPoints({0, 3}, 26), 4, Palette::k_Lamp);
    io_Painter.Outline(5, Palette::k_Ink);
}

} // namespace

Sprite CoinSprite() {
    return Sprite::Define("Coin", Vec2(128), paintCoin);
}

} // namespace Cellblock
