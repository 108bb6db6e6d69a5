/*
 * Paints shapes by their signed distance: negative inside, zero on the edge, positive outside.
 * Each shape gives fill a bounding box and a distance function in the picture's own units, with
 * the origin at its centre, and fill turns distance into coverage and blends the colour. Emoji and
 * Text draw glyph bitmaps instead. Outline and Flatten rework whatever is already in the bitmap,
 * so their place among the calls matters.
 */
#include "engine/ui/SpritePainter.h"

#include "engine/ui/Utf8.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float k_Far = std::numeric_limits<float>::max();

float distanceToBox(Vec2 i_Point, Vec2 i_Size, float i_Radius) {
    // The radius is capped at half the shorter side, where the box becomes a pill.
    const float radius = std::min({i_Radius, i_Size.x / 2, i_Size.y / 2});
    // Measured from the box shrunk by the radius. For 100 x 40 with radius 10, the point (50, 0)
    // gives (10, -10), so 10 + 0 - 10 = 0, on the edge; the centre gives (-40, -10), so 0 - 10 -
    // 10 = -20.
    const Vec2 beyond = glm::abs(i_Point) - i_Size / 2.f + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

float distanceToSegment(Vec2 i_Point, Vec2 i_From, Vec2 i_To) {
    const Vec2 along = i_To - i_From;
    // The lower bound avoids dividing by zero when both ends coincide; the result is then the
    // distance to that point.
    const float fraction = glm::dot(i_Point - i_From, along) / std::max(glm::dot(along, along), 1e-9f);
    return glm::distance(i_Point, i_From + along * std::clamp(fraction, 0.f, 1.f));
}

float distanceToPolygon(Vec2 i_Point, const std::vector<Vec2>& i_Corners) {
    float nearest = k_Far;
    bool isInside = false;
    // Starting from the last corner closes the outline. An empty list would have no last corner,
    // so Polygon returns early on one.
    Vec2 from = i_Corners.back();
    for (const Vec2& to : i_Corners) {
        nearest = std::min(nearest, distanceToSegment(i_Point, from, to));
        // Counts the edges that a ray towards +x crosses; an odd number means inside, so where an
        // outline overlaps itself there can be holes. The first test also rules out level edges,
        // for which the division would fail.
        if ((from.y > i_Point.y) != (to.y > i_Point.y) &&
            i_Point.x < from.x + (i_Point.y - from.y) / (to.y - from.y) * (to.x - from.x))
            isInside = !isInside;
        from = to;
    }
    return isInside ? -nearest : nearest;
}

std::pair<Vec2, Vec2> boundsOf(const std::vector<Vec2>& i_Points, float i_Margin) {
    Vec2 low(k_Far), high(-k_Far);
    for (const Vec2& point : i_Points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low - i_Margin, high + i_Margin};
}

/// Raises the alpha around a pixel to that of a disc.
void stampDisc(Bitmap& i_Bitmap, int i_X, int i_Y, float i_Radius) {
    const int reach = static_cast<int>(i_Radius) + 1;
    for (int y = std::max(i_Y - reach, 0); y <= std::min(i_Y + reach, i_Bitmap.Height - 1); ++y) {
        for (int x = std::max(i_X - reach, 0); x <= std::min(i_X + reach, i_Bitmap.Width - 1); ++x) {
            std::uint8_t& alpha = i_Bitmap.At(x, y).A;
            if (alpha == 255) continue;
            const float coverage = std::clamp(i_Radius - glm::length(Vec2(x - i_X, y - i_Y)), 0.f, 1.f);
            // With a radius of 3.5, a pixel 3 away gets 0.5, or 127. Taking the larger alpha
            // rather than the sum keeps overlapping discs from building up.
            alpha = std::max(alpha, static_cast<std::uint8_t>(coverage * 255));
        }
    }
}

// Each pixel is emptied before the colour is blended in with its old alpha, so nothing of the old
// colour remains.
void flatten(Bitmap& i_Bitmap, Color i_Color) {
    for (int y = 0; y < i_Bitmap.Height; ++y)
        for (int x = 0; x < i_Bitmap.Width; ++x)
            i_Bitmap.Blend(x, y, i_Color, std::exchange(i_Bitmap.At(x, y), {}).A / 255.f);
}

} // namespace

// The bitmap should have the proportions of i_Size, because distances, glyphs and emoji are scaled
// by the x component alone.
SpritePainter::SpritePainter(Bitmap& i_Target, Vec2 i_Size)
    : m_Target(i_Target), m_Size(i_Size), m_PixelsPerUnit(Vec2(i_Target.Width, i_Target.Height) / i_Size) {}

template <class Distance>
void SpritePainter::fill(Vec2 i_Min, Vec2 i_Max, Color i_Color, Distance i_Distance) {
    // The margin leaves room for the soft edge, which reaches half a pixel beyond the shape, and
    // for rounding. Shapes that stick out are cut to the bitmap.
    const glm::ivec2 first = glm::max(glm::ivec2(toPixel(i_Min)) - 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(toPixel(i_Max)) + 2, glm::ivec2(m_Target.Width, m_Target.Height));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // The edge itself gets 0.5; half a pixel further in gives 1 and half a pixel further
            // out 0.
            const float coverage = 0.5f - i_Distance(toPoint(x, y)) * m_PixelsPerUnit.x;
            if (coverage > 0) m_Target.Blend(x, y, i_Color, std::min(coverage, 1.f));
        }
    }
}

void SpritePainter::Box(Vec2 i_Centre, Vec2 i_Size, float i_Radius, Color i_Color) {
    fill(i_Centre - i_Size / 2.f, i_Centre + i_Size / 2.f, i_Color,
         [=](Vec2 i_Point) { return distanceToBox(i_Point - i_Centre, i_Size, i_Radius); });
}

void SpritePainter::Frame(Vec2 i_Centre, Vec2 i_Size, float i_Radius, float i_Thickness, Color i_Color) {
    fill(i_Centre - i_Size / 2.f, i_Centre + i_Size / 2.f, i_Color, [=](Vec2 i_Point) {
        // Measures from the middle line of the rim, which lies wholly inside the box. With
        // thickness 4, box distances of 0 and -4 both give 0, and -2 gives -2.
        return std::abs(distanceToBox(i_Point - i_Centre, i_Size, i_Radius) + i_Thickness / 2) - i_Thickness / 2;
    });
}

void SpritePainter::Circle(Vec2 i_Centre, float i_Radius, Color i_Color) {
    Box(i_Centre, Vec2(2 * i_Radius), i_Radius, i_Color);
}

void SpritePainter::Ring(Vec2 i_Centre, float i_Radius, float i_Thickness, Color i_Color) {
    Frame(i_Centre, Vec2(2 * i_Radius), i_Radius, i_Thickness, i_Color);
}

void SpritePainter::Line(const std::vector<Vec2>& i_Points, float i_Width, Color i_Color) {
    if (i_Points.empty()) return;
    const auto [low, high] = boundsOf(i_Points, i_Width / 2);
    fill(low, high, i_Color, [&](Vec2 i_Point) {
        // Starting with the first point lets a single point draw a dot. The segments share one
        // distance and are blended once, so a translucent line is no darker at its joints.
        float nearest = glm::distance(i_Point, i_Points.front());
        for (std::size_t i = 1; i < i_Points.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(i_Point, i_Points[i - 1], i_Points[i]));
        return nearest - i_Width / 2;
    });
}

void SpritePainter::Polygon(const std::vector<Vec2>& i_Points, float i_Rounding, Color i_Color) {
    if (i_Points.empty()) return;
    const auto [low, high] = boundsOf(i_Points, i_Rounding);
    // Subtracting the rounding grows the shape outwards by that much and rounds its corners, so
    // the bounds grow with it.
    fill(low, high, i_Color, [&](Vec2 i_Point) { return distanceToPolygon(i_Point, i_Points) - i_Rounding; });
}

void SpritePainter::Emoji(std::string_view i_Emoji, Vec2 i_Centre, float i_Side) {
    if (i_Emoji.empty()) return;
    std::size_t index = 0;
    // Only the first character of the string is drawn.
    const Glyph& glyph = Fonts::Find(eFont::Bold, Utf8::Next(i_Emoji, index));
    const Vec2 corner = toPixel(i_Centre - i_Side / 2);
    m_Target.Draw(Fonts::RenderEmoji(glyph, RoundToInt(i_Side * m_PixelsPerUnit.x)), RoundToInt(corner.x),
                  RoundToInt(corner.y));
}

void SpritePainter::Text(std::string_view i_Text, Vec2 i_Centre, float i_FontSize, Color i_Color) {
    const TextLayout layout(i_Text, {.Font = eFont::Black, .Size = i_FontSize, .Wrap = false}, m_Size);
    for (const TextLayout::Letter& letter : layout.Letters) {
        // Rendered at the final pixel size, so the glyph needs no scaling when it is drawn.
        const GlyphImage image = Fonts::Render(*letter.Shape, letter.Size * m_PixelsPerUnit.x);
        // The layout works in a box of the picture's size and its pens count from the box's
        // corner, hence the half size taken off.
        const Vec2 pen = toPixel(i_Centre - m_Size / 2.f + letter.Pen);
        m_Target.Draw(image.Pixels, RoundToInt(pen.x) + image.Left, RoundToInt(pen.y) + image.Bottom,
                      letter.Shape->IsEmoji ? Color{1, 1, 1, 1} : letter.Ink.value_or(i_Color));
    }
}

void SpritePainter::Shade(const std::function<Color(Vec2)>& i_ColorAt) {
    for (int y = 0; y < m_Target.Height; ++y)
        for (int x = 0; x < m_Target.Width; ++x) m_Target.Blend(x, y, i_ColorAt(toPoint(x, y)), 1);
}

void SpritePainter::Outline(float i_Width, Color i_Color) {
    const auto isSolid = [this](int i_X, int i_Y) {
        // Beyond the bitmap nothing is solid, so a shape that touches the border has an edge there
        // too.
        return i_X >= 0 && i_Y >= 0 && i_X < m_Target.Width && i_Y < m_Target.Height && m_Target.At(i_X, i_Y).A >= 128;
    };
    // The discs go into a copy, so that the edge tests keep reading the untouched picture.
    Bitmap rim = m_Target;
    for (int y = 0; y < rim.Height; ++y) {
        for (int x = 0; x < rim.Width; ++x) {
            // Only solid pixels with an open neighbour stamp a disc; the copy already covers the
            // interior.
            if (!isSolid(x, y) || (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)))
                continue;
            // A pixel's coverage says how far into it the edge lies, which keeps the rim smooth.
            stampDisc(rim, x, y, i_Width * m_PixelsPerUnit.x + m_Target.At(x, y).A / 255.f);
        }
    }
    // The whole widened shape takes the rim's colour first, then the picture is drawn over it,
    // which leaves the colour showing around it.
    flatten(rim, i_Color);
    rim.Draw(m_Target, 0, 0);
    m_Target = std::move(rim);
}

void SpritePainter::Flatten(Color i_Color) {
    flatten(m_Target, i_Color);
}

Vec2 SpritePainter::toPixel(Vec2 i_Point) const {
    return (i_Point + m_Size / 2.f) * m_PixelsPerUnit;
}

Vec2 SpritePainter::toPoint(int i_X, int i_Y) const {
    // The half addresses the pixel's centre. With 256 units on 128 pixels, the point 0 falls at
    // pixel position 64, and pixel 64 has its centre at 64.5 / 0.5 - 128 = 1.
    return (Vec2(i_X, i_Y) + 0.5f) / m_PixelsPerUnit - m_Size / 2.f;
}

} // namespace Engine
