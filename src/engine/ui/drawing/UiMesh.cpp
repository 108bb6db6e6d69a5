/*
 * Turns flat shapes in a graphic's own space into clipped, tinted world-space polygons for the
 * batch. Begin loads the transform, tint and resolution and empties the list of cuts; masks and
 * PushCut then add half-planes to that one list. Quads, sprites and letters all end in AddPolygon,
 * which clips against each cut in turn before it transforms to world space. Sprites and letters
 * first fetch their painted region from the UiAtlas system, at a resolution derived from the
 * pixels per unit.
 */
#include "engine/ui/drawing/UiMesh.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Batch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/Bitmap.h"
#include "engine/ui/drawing/UiAtlas.h"

namespace Engine {
namespace {

constexpr float k_LargestLetter = 400; ///< pixels per em; larger ones are stretched
constexpr int k_CutsPerCorner = 8;
// Half a step of an 8-bit channel: a lower alpha would round to zero.
constexpr float k_Invisible = 0.5f / 255;

} // namespace

UiMesh::UiMesh() = default;
UiMesh::~UiMesh() = default;

void UiMesh::Begin(Batch& i_Batch, const Graphic& i_Graphic, float i_Alpha, float i_PixelsPerUnit) {
    m_Batch = &i_Batch;
    m_ToWorld = i_Graphic.Object().WorldMatrix();
    m_Tint = i_Graphic.Tint().WithAlpha(i_Graphic.Tint().a * i_Alpha);
    m_Desaturation = i_Graphic.Desaturation();
    m_IsDepthTested = !i_Graphic.SeenThrough();
    m_PixelsPerUnit = i_PixelsPerUnit;
    // The matrix's columns 0 and 1 are the world steps for one unit right and one unit up.
    // AddLetter snaps baselines only when both match the painted resolution.
    m_IsOnPixelGrid = Approximately(m_ToWorld[0].x, i_PixelsPerUnit) && Approximately(m_ToWorld[1].y, i_PixelsPerUnit);
    m_Cuts.clear();
}

void UiMesh::CutTo(const RectMask& i_Mask) {
    SceneObject& window = i_Mask.Object();
    const Rect area = RectTransform::Of(window).LocalRect();
    // Held to half the shorter side, so that opposite corners cannot overlap: 30 on a 100 by 40
    // window becomes 20.
    const float radius = std::min({i_Mask.m_CornerRadius, area.Size().x / 2, area.Size().y / 2});
    const auto inWindow = [&](Vec2 i_Point) {
        return Vec2(window.InverseTransformPoint(Vec3(m_ToWorld * Vec4(i_Point, 0, 1))));
    };
    constexpr float k_Probe = 1000; // long enough for the differences to be exact
    // The way from the graphic's space to the window's is affine, so the images of the origin and
    // of one point on each axis describe it fully.
    const Vec2 origin = inWindow(Vec2(0));
    const Vec2 right = (inWindow({k_Probe, 0}) - origin) / k_Probe;
    const Vec2 up = (inWindow({0, k_Probe}) - origin) / k_Probe;

    // Square windows need their four edges; rounded ones are approximated by 32 tangent lines
    // around the outline.
    const int sides = radius > 0 ? 4 * k_CutsPerCorner : 4;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * k_Pi * float(side) / float(sides);
        const Vec2 outward(std::cos(angle), std::sin(angle));
        // How far the rounded rectangle extends along this direction, from the window's origin.
        // With centre (50, 20), size 100 by 40, radius 10 and outward (1, 0) it is 50 + 40 + 10 =
        // 100, the right edge.
        const float reach = Dot(outward, area.Center()) + Dot(glm::abs(outward), area.Size() / 2.f - radius) + radius;
        // Rewrites "reach minus the distance along outward" in the graphic's coordinates, so
        // points need no conversion when they are cut.
        m_Cuts.emplace_back(-Dot(outward, right), -Dot(outward, up), reach - Dot(outward, origin));
    }
}

void UiMesh::PushCut(Vec2 i_Point, Vec2 i_Normal) {
    // Zero on the line and positive on the normal's side. The normal may have any length, since
    // cut uses only signs and ratios.
    m_Cuts.emplace_back(i_Normal, -Dot(i_Normal, i_Point));
}

void UiMesh::AddPolygon(const Texture* i_Texture, std::span<const Corner> i_Corners, Color i_Color) {
    const Color color = Desaturated(i_Color, m_Desaturation) * m_Tint;
    if (color.a < k_Invisible) return;
    m_Polygon.assign(i_Corners.begin(), i_Corners.end());
    for (const Vec3& line : m_Cuts) cut(line);
    // Nothing with an area is left once the cuts leave fewer than three corners.
    if (m_Polygon.size() < 3) return;

    m_Vertices.clear();
    for (const Corner& corner : m_Polygon)
        m_Vertices.push_back({Vec3(m_ToWorld * Vec4(corner.Position, 0, 1)), corner.UV, color});
    m_Batch->AddPolygon({.Image = i_Texture, .IsDepthTested = m_IsDepthTested}, m_Vertices);
}

void UiMesh::AddQuad(const Texture* i_Texture, const Rect& i_Area, const Rect& i_UV, Color i_Color) {
    if (i_Area.Size().x <= 0 || i_Area.Size().y <= 0) return;
    const Corner corners[] = {{i_Area.Min, i_UV.Min},
                              {{i_Area.Max.x, i_Area.Min.y}, {i_UV.Max.x, i_UV.Min.y}},
                              {i_Area.Max, i_UV.Max},
                              {{i_Area.Min.x, i_Area.Max.y}, {i_UV.Min.x, i_UV.Max.y}}};
    AddPolygon(i_Texture, corners, i_Color);
}

void UiMesh::AddSprite(Sprite i_Sprite, const Rect& i_Area, Color i_Color, float i_BorderScale) {
    const SpriteArt* art = i_Sprite.Art();
    const Vec2 size = i_Area.Size();
    if (!art || size.x <= 0 || size.y <= 0 || i_Color.a < k_Invisible) return;

    const float border = std::min({art->Border * i_BorderScale, size.x / 2, size.y / 2});
    // With a border, the resolution follows the border as drawn: one of 10 units squeezed to 6
    // gives 0.6. Without one, the more stretched axis decides.
    const float scale = border > 0 ? border / art->Border : std::max(size.x / art->Size.x, size.y / art->Size.y);
    const auto& region = GetSystem<UiAtlas>().Of(*art, SteppedScale(scale * m_PixelsPerUnit), m_Desaturation);
    if (border <= 0) return AddQuad(region.Page, i_Area, region.UV, i_Color);

    const Vec2 uvBorder = region.UV.Size() * art->Border / art->Size;
    // Where the border was squeezed to half a side, the two middle stops coincide and AddQuad
    // drops the empty middle slices.
    const Vec2 points[] = {i_Area.Min, i_Area.Min + border, i_Area.Max - border, i_Area.Max};
    const Vec2 uvs[] = {region.UV.Min, region.UV.Min + uvBorder, region.UV.Max - uvBorder, region.UV.Max};
    const auto slice = [](const Vec2* i_Stops, int i_X, int i_Y) {
        return Rect{{i_Stops[i_X].x, i_Stops[i_Y].y}, {i_Stops[i_X + 1].x, i_Stops[i_Y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) AddQuad(region.Page, slice(points, x, y), slice(uvs, x, y), i_Color);
}

void UiMesh::AddLetter(const Glyph& i_Glyph, Vec2 i_Pen, float i_Size, float i_Outline, Color i_Color) {
    const float pixelsPerEm = std::min(i_Size * m_PixelsPerUnit, k_LargestLetter);
    if (pixelsPerEm < 1 || i_Color.a < k_Invisible) return;
    if (m_IsOnPixelGrid) {
        // Baselines alone are snapped: snapping sideways too would space small letters unevenly.
        const float baseline = m_ToWorld[3].y + i_Pen.y * m_PixelsPerUnit;
        // A baseline at 100.3 with 2 pixels per unit moves by -0.15 units, to pixel 100.
        i_Pen.y += (std::round(baseline) - baseline) / m_PixelsPerUnit;
    }
    const auto& region = GetSystem<UiAtlas>().Of(i_Glyph, pixelsPerEm, i_Outline * pixelsPerEm);
    // Units per painted pixel. It makes up for the cap: size 500 at 2 pixels per unit is painted
    // at 400 instead of 1000, so each pixel covers 1.25 units.
    const float pixel = i_Size / pixelsPerEm;
    AddQuad(region.Page, {i_Pen + region.Pixels.Min * pixel, i_Pen + region.Pixels.Max * pixel}, region.UV, i_Color);
}

void UiMesh::AddModels(SceneObject& i_Root) {
    m_Batch->AddObjects(i_Root);
}

// Walks the edges once, keeping corners on the line's positive side and adding a corner wherever
// an edge crosses it.
void UiMesh::cut(Vec3 i_Line) {
    const auto heightOf = [i_Line](const Corner& i_Corner) { return glm::dot(i_Line, Vec3(i_Corner.Position, 1)); };
    m_Remainder.clear();
    for (std::size_t i = 0; i < m_Polygon.size(); ++i) {
        const Corner& from = m_Polygon[i];
        const Corner& to = m_Polygon[(i + 1) % m_Polygon.size()];
        const float fromHeight = heightOf(from), toHeight = heightOf(to);
        if (fromHeight >= 0) m_Remainder.push_back(from);
        if ((fromHeight >= 0) == (toHeight >= 0)) continue;
        // Heights 3 and -1 cross at 3 / 4 of the way. The divisor cannot be zero, because just one
        // of the two heights is negative.
        const float crossing = fromHeight / (fromHeight - toHeight);
        m_Remainder.push_back({Lerp(from.Position, to.Position, crossing), Lerp(from.UV, to.UV, crossing)});
    }
    m_Polygon.swap(m_Remainder);
}

Rect FitInside(const Rect& i_Area, Vec2 i_Shape) {
    if (i_Shape.x <= 0 || i_Shape.y <= 0) return i_Area;
    // A 200 by 100 shape in a 100 by 100 area takes the smaller ratio, 0.5, and becomes 100 by 50.
    const Vec2 half = i_Shape * std::min(i_Area.Size().x / i_Shape.x, i_Area.Size().y / i_Shape.y) / 2.f;
    return {i_Area.Center() - half, i_Area.Center() + half};
}

} // namespace Engine
