#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

struct Bitmap;

/// Paints smooth-edged shapes, each over the last. Points are in the sprite's units from its centre, y up.
class SpritePainter final {
public:
    /// Paints into the bitmap, which stands for a sprite of that size in its units.
    SpritePainter(Bitmap& i_Target, Vec2 i_Size);

    /// A filled box whose corners are rounded by the radius.
    void Box(Vec2 i_Centre, Vec2 i_Size, float i_Radius, Color i_Color);
    /// The rim of a box, inside its edge.
    void Frame(Vec2 i_Centre, Vec2 i_Size, float i_Radius, float i_Thickness, Color i_Color);
    /// A filled disc.
    void Circle(Vec2 i_Centre, float i_Radius, Color i_Color);
    /// The rim of a circle, inside its edge.
    void Ring(Vec2 i_Centre, float i_Radius, float i_Thickness, Color i_Color);
    /// A round-ended line through the points.
    void Line(const std::vector<Vec2>& i_Points, float i_Width, Color i_Color);
    /// A filled polygon, grown by i_Rounding, which rounds its corners.
    void Polygon(const std::vector<Vec2>& i_Points, float i_Rounding, Color i_Color);
    /// An emoji in a square of this side.
    void Emoji(std::string_view i_Emoji, Vec2 i_Centre, float i_Side);
    /// One centred line of heavy type.
    void Text(std::string_view i_Text, Vec2 i_Centre, float i_FontSize, Color i_Color);
    /// Anything else: the colour at each point.
    void Shade(const std::function<Color(Vec2)>& i_ColorAt);
    /// Puts a rim of this width behind all that is painted so far.
    void Outline(float i_Width, Color i_Color);
    /// Turns all that is painted so far to one colour.
    void Flatten(Color i_Color);

private:
    template <class Distance>
    void fill(Vec2 i_Min, Vec2 i_Max, Color i_Color, Distance i_Distance);
    Vec2 toPixel(Vec2 i_Point) const;
    Vec2 toPoint(int i_X, int i_Y) const;

    Bitmap& m_Target;
    Vec2 m_Size;
    Vec2 m_PixelsPerUnit;
};

} // namespace Engine
