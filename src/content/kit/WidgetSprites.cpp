/*
 * Paints the kit's sprites from simple shapes and defines them by name. Pills and cards take a
 * colour, which becomes part of the name, and get their rim, lip and face from paintSlab; the bar
 * fill and the glow have one fixed name each. The drawn icons are defined together on the first
 * call of IconSprite, and get their ink rim from defineIcon. Coordinates start at the sprite's
 * middle, with y going up.
 */
#include "content/kit/WidgetSprites.h"

#include "content/kit/CoinSprite.h"
#include "content/kit/Palette.h"
#include "engine/ui/Format.h"
#include "engine/ui/SpritePainter.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_Rim = 7;
constexpr float k_IconRim = 13;
constexpr Vec2 k_IconSize{256};

// Three decimals keep any two hex colours apart, as their steps are 1/255, about 0.004. Anything
// else that comes to change the painting must go into the name too.
std::string nameOf(std::string_view i_Shape, Color i_Color) {
    return Format("{0} {1:F3} {2:F3} {3:F3} {4:F3}", i_Shape, i_Color.r, i_Color.g, i_Color.b, i_Color.a);
}

/// Shadows lean to blue on cool colours and to orange on warm ones, where plain darkening would turn muddy.
Color lipOf(Color i_Face) {
    // The red 0xf0625c is warm, as 0.94 > 0.36 + 0.25, and its lip keeps most of the red. White
    // has r equal to b, so it counts as cool.
    const bool isWarm = i_Face.r > i_Face.b + 0.25f && i_Face.r >= i_Face.g;
    return i_Face * (isWarm ? Color{0.88f, 0.68f, 0.55f} : Color{0.62f, 0.72f, 0.78f});
}

/// An ink rim around a face that stands on a darker lip.
void paintSlab(SpritePainter& i_Painter, Vec2 i_Size, float i_Radius, float i_Lip, Color i_Face, Color i_LipColor) {
    // Painted from back to front. For a pill of 168 with a lip of 17, the lip layer spans -77 to
    // 77 and the face -60 to 77: their tops meet, and 17 units of lip show below.
    i_Painter.Box(Vec2(0), i_Size, i_Radius, k_Ink);
    i_Painter.Box(Vec2(0), i_Size - 2 * k_Rim, i_Radius - k_Rim, i_LipColor);
    i_Painter.Box({0, i_Lip / 2}, i_Size - Vec2(2 * k_Rim, 2 * k_Rim + i_Lip), i_Radius - k_Rim, i_Face);
}

void paintHand(SpritePainter& i_Painter) {
    const Color crease = Color::Hex(0xb4bfd6);
    i_Painter.Line({{-42, -22}, {-88, 10}}, 42, k_White);
    i_Painter.Line({{-24, 92}, {-24, -10}}, 44, k_White);
    i_Painter.Line({{16, 26}, {16, -10}}, 40, k_White);
    i_Painter.Line({{50, 16}, {50, -10}}, 38, k_White);
    i_Painter.Line({{80, 2}, {78, -24}}, 34, k_White);
    i_Painter.Polygon({{-30, -10}, {68, -10}, {66, -40}, {50, -66}, {-6, -66}, {-34, -34}}, 26, k_White);
    i_Painter.Line({{-2, 30}, {-2, 2}}, 6, crease);
    i_Painter.Line({{34, 22}, {34, -2}}, 6, crease);
    i_Painter.Line({{66, 10}, {66, -8}}, 6, crease);
    // The ink box reaches up to -78 and the coloured one over it to -85, which leaves a 7-unit ink
    // line between hand and cuff.
    i_Painter.Box({22, -96}, {116, 36}, 14, k_Ink);
    i_Painter.Box({22, -100}, {116, 30}, 12, k_Prisoner);
}

void paintStar(SpritePainter& i_Painter) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = float(i) * k_Pi / 5;
        // Even corners are the tips, odd ones the notches, clockwise from the top. The shift by 8
        // centres the star: its tips then reach from 92 down to -89 instead of 100 to -81.
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? 50.f : 100.f) - Vec2(0, 8));
    }
    i_Painter.Polygon(corners, 16, k_White);
}

void paintHeart(SpritePainter& i_Painter) {
    i_Painter.Circle({-50, 40}, 62, k_White);
    i_Painter.Circle({50, 40}, 62, k_White);
    i_Painter.Polygon({{-84, 8}, {0, 40}, {84, 8}, {0, -84}}, 16, k_White);
}

void paintVideo(SpritePainter& i_Painter) {
    i_Painter.Box(Vec2(0), {226, 176}, 48, k_White);
    i_Painter.Polygon({{-26, -40}, {42, 0}, {-26, 40}}, 11, k_Ink);
}

void defineIcon(std::string_view i_Name, void (*i_Paint)(SpritePainter&)) {
    Sprite::Define(i_Name, k_IconSize, [i_Paint](SpritePainter& i_Painter) {
        // The outline comes last, so that it runs round the finished silhouette and not round each
        // stroke.
        i_Paint(i_Painter);
        i_Painter.Outline(k_IconRim, k_Ink);
    });
}

void defineIcons() {
    defineIcon("hand", paintHand);
    defineIcon("star", paintStar);
    defineIcon("heart", paintHeart);
    defineIcon("video", paintVideo);
    defineIcon("tick", [](SpritePainter& i_Painter) {
        i_Painter.Line({{-80, -4}, {-26, -58}, {82, 60}}, 58, k_White);
    });
    defineIcon("cross", [](SpritePainter& i_Painter) {
        i_Painter.Line({{-66, -66}, {66, 66}}, 58, k_White);
        i_Painter.Line({{-66, 66}, {66, -66}}, 58, k_White);
    });
    defineIcon("play", [](SpritePainter& i_Painter) {
        i_Painter.Polygon({{-58, -80}, {82, 0}, {-58, 80}}, 22, k_White);
    });
    defineIcon("arrow", [](SpritePainter& i_Painter) {
        i_Painter.Polygon({{-96, -26}, {8, -26}, {8, -80}, {98, 0}, {8, 80}, {8, 26}, {-96, 26}}, 14, k_White);
    });
}

} // namespace

Sprite PillSprite(Color i_Color) {
    constexpr Vec2 k_Size{168};
    const auto paint = [=](SpritePainter& i_Painter) {
        paintSlab(i_Painter, k_Size, 80, 17, Shade(i_Color, 1.42f), lipOf(i_Color));
        // The slab's face is a lighter shade; this box covers it from -60 up to 69, so 8 units
        // stay visible as a highlight along the top.
        i_Painter.Box({0, 4.5f}, {154, 129}, 70, i_Color);
    };
    return Sprite::Define(nameOf("pill", i_Color), k_Size, paint, 82);
}

Sprite CardSprite(Color i_Color) {
    constexpr Vec2 k_Size{160};
    const auto paint = [=](SpritePainter& i_Painter) {
        paintSlab(i_Painter, k_Size, 56, 16, i_Color, i_Color * Color{0.84f, 0.82f, 0.82f});
    };
    return Sprite::Define(nameOf("card", i_Color), k_Size, paint, 76);
}

Sprite BarFillSprite() {
    constexpr Vec2 k_Size{100};
    const auto paint = [=](SpritePainter& i_Painter) {
        i_Painter.Box(Vec2(0), k_Size, 48, k_White.Shaded(0.8f));
        // Spans -32 to 50, so the grey behind shows 18 units at the bottom, 2 at either side and
        // none at the top.
        i_Painter.Box({0, 9}, {96, 82}, 41, k_White);
    };
    return Sprite::Define("bar fill", k_Size, paint, 49);
}

Sprite GlowSprite() {
    return Sprite::Define("glow", k_IconSize, [](SpritePainter& i_Painter) {
        i_Painter.Shade(
            [](Vec2 i_Point) { return k_White.WithAlpha(SmoothStep(k_IconSize.x / 2, 0, Length(i_Point))); });
    });
}

Sprite IconSprite(std::string_view i_Name) {
    // A static's initialiser runs just once, here before the first lookup, so the names exist by
    // the time Sprite::Named is asked for them.
    [[maybe_unused]] static const bool s_AreDefined = (defineIcons(), true);
    return i_Name == "coin" ? CoinSprite() : Sprite::Named(i_Name);
}

} // namespace Cellblock
