/*
 * Turns the points into textured quads: a cap at the start, one piece for each segment, and at
 * each joint either an edge shared by both pieces or a cap. Near repeats are dropped first, since
 * every segment needs a direction. The end cap comes out of the same loop, because the last point
 * has no next heading.
 */
#include "engine/ui/Polyline.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/UiAtlas.h"
#include "engine/ui/drawing/UiMesh.h"

namespace Engine {
namespace {

// About 45 degrees of turn.
constexpr float k_SharpTurn = 0.7f; ///< a cosine; sharper corners are rounded rather than mitred
constexpr float k_ShortestStep = 0.05f; ///< widths

Vec2 leftOf(Vec2 i_Direction) {
    return {-i_Direction.y, i_Direction.x};
}

std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& i_Points, bool i_Loop, float i_Tolerance) {
    std::vector<Vec2> kept{i_Points.front()};
    // A loop takes one step more, which wraps round to the first point and closes the line. Each
    // point is compared with the last one kept, so a run of tiny steps still adds a point once it
    // has gone far enough. At width 20 the tolerance is 1 unit.
    for (std::size_t i = 1; i < i_Points.size() + i_Loop; ++i)
        if (const Vec2 point = i_Points[i % i_Points.size()]; Distance(point, kept.back()) > i_Tolerance)
            kept.push_back(point);
    return kept;
}

} // namespace

/// One strip without overlaps, so that it fades evenly. A disc gives it smooth edges: the disc's middle is stretched
/// along the line, and its halves are the ends.
void Polyline::Build(UiMesh& i_Mesh) const {
    if (m_Points.empty() || m_Width <= 0) return;
    const std::vector<Vec2> points = withoutRepeats(m_Points, m_Loop, m_Width * k_ShortestStep);
    const SpriteArt& art = *Sprite::Circle().Art();
    const auto& disc = GetSystem<UiAtlas>().Of(art, SteppedScale(m_Width / art.Size.x * i_Mesh.PixelsPerUnit()), 0);
    const float radius = m_Width / 2;

    const auto addPiece = [&](Vec2 i_From, Vec2 i_FromSide, Vec2 i_To, Vec2 i_ToSide, float i_ToU) {
        // A piece starts at the disc's middle column. Ending there too, it stretches that column
        // along the line; ending at the disc's edge, it shows a half disc.
        const UiMesh::Corner corners[] = {{i_From - i_FromSide, {disc.UV.Center().x, disc.UV.Min.y}},
                                          {i_To - i_ToSide, {i_ToU, disc.UV.Min.y}},
                                          {i_To + i_ToSide, {i_ToU, disc.UV.Max.y}},
                                          {i_From + i_FromSide, {disc.UV.Center().x, disc.UV.Max.y}}};
        i_Mesh.AddPolygon(disc.Page, corners, Color());
    };
    const auto addCap = [&](Vec2 i_At, Vec2 i_Outward) {
        const Vec2 side = leftOf(i_Outward) * radius;
        addPiece(i_At, side, i_At + i_Outward * radius, side, disc.UV.Max.x);
    };
    const auto headingFrom = [&](std::size_t i_Point) {
        // The zero vector after the last point makes the dot product 0, which fails the mitre test
        // and so closes the line with a cap.
        return i_Point + 1 < points.size() ? Normalized(points[i_Point + 1] - points[i_Point]) : Vec2(0);
    };

    const Vec2 firstHeading = points.size() > 1 ? headingFrom(0) : Vec2(1, 0);
    addCap(points.front(), -firstHeading);
    // A single point gets two caps back to back, a full disc.
    if (points.size() == 1) return addCap(points.front(), firstHeading);

    Vec2 side = leftOf(firstHeading) * radius;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 heading = headingFrom(i), next = headingFrom(i + 1);
        const bool isMitred = Dot(heading, next) > k_SharpTurn;
        // Dividing by 1 + dot keeps the strip at full width on both sides of the joint. At the
        // limit of 0.7 the edge is only about 1.08 radii long, so no spikes appear.
        const Vec2 endSide = leftOf(isMitred ? (heading + next) / (1 + Dot(heading, next)) : heading) * radius;
        addPiece(points[i], side, points[i + 1], endSide, disc.UV.Center().x);
        if (!isMitred) addCap(points[i + 1], heading);
        side = isMitred ? endSide : leftOf(next) * radius;
    }
}

} // namespace Engine
