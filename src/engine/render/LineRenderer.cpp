/*
 * Turns a list of points into a flat band facing the viewer, written into a Batch as quads and
 * round fans. Both renderers prepare world-space points and leave the shape to addRibbon, which
 * spreads width, colour and U by the distance covered. A trail records its object's way in
 * OnLateUpdate, forgets marks by age, and passes them on newest first so that the style's start
 * lies at the object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Sweeps half a circle in six steps from one edge of the band to the other: fan[0] is at +i_Side,
// fan[3] straight out along i_Out and fan[6] at -i_Side. i_Out must have length 1, as the radius
// comes from i_Side. The whole fan keeps the UV and tint of i_End.
void addRoundEnd(Batch& io_Batch, const BatchStyle& i_Style, const BatchVertex& i_End, Vec3 i_Side, Vec3 i_Out) {
    std::array<BatchVertex, 7> fan;
    for (size_t i = 0; i < fan.size(); ++i) {
        const float angle = k_Pi * float(i) / float(fan.size() - 1);
        fan[i] = i_End;
        fan[i].Position += i_Side * std::cos(angle) + i_Out * (Length(i_Side) * std::sin(angle));
    }
    io_Batch.AddPolygon(i_Style, fan);
}

void addRibbon(Batch& io_Batch, const BatchStyle& i_Style, const Material& i_Material, const RibbonStyle& i_Ribbon,
               std::vector<Vec3> i_Points, Vec3 i_ViewDirection) {
    // Only neighbours that are equal are merged, so a path may still return to an earlier point.
    i_Points.erase(std::unique(i_Points.begin(), i_Points.end()), i_Points.end());
    float length = 0;
    for (size_t i = 1; i < i_Points.size(); ++i) length += Distance(i_Points[i - 1], i_Points[i]);
    // Leaves with no points or a single one, before the division by length and before size() - 1
    // could wrap around.
    if (length <= 0) return;

    const Vec2 scale = i_Material.GetTextureScale(Material::k_MainTex), offset = i_Material.MainTextureOffset();
    const size_t last = i_Points.size() - 1;
    std::array<BatchVertex, 2> previous;
    float covered = 0;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = i_Points[i] - i_Points[i > 0 ? i - 1 : 0], out = i_Points[std::min(i + 1, last)] - i_Points[i];
        covered += Length(in);
        // For points at 0, 1 and 4 metres along the way this is 0, 0.25 and 1.
        const float along = covered / length;
        // A sharp corner would pinch the band, so there it ends roundly and starts anew.
        const bool isCorner = i > 0 && i < last && Dot(Normalized(in), Normalized(out)) < 0.75f;
        // A gentle bend lies square to the mean of its two directions, a corner to the arriving
        // one. The limit of 0.75 is a turn of about 41 degrees: 30 degrees (0.87) bends, 45
        // degrees (0.71) is a corner.
        const Vec3 way = Normalized(isCorner ? in : Normalized(in) + Normalized(out));
        const float halfWidth = Lerp(i_Ribbon.StartWidth, i_Ribbon.EndWidth, along) / 2;
        Vec3 side = Normalized(Cross(way, i_ViewDirection)) * halfWidth;
        const Color32 tint = Lerp(i_Ribbon.StartColor, i_Ribbon.EndColor, along) * i_Material.MainColor();
        // Captures side by reference, so the same call gives the new edges once a corner has
        // changed side below. V 0 is the edge at -side, V 1 the one at +side.
        const auto across = [&](float i_V) {
            return BatchVertex{i_Points[i] + side * (2 * i_V - 1), Vec2(along, i_V) * scale + offset, tint};
        };
        if (i > 0) io_Batch.AddQuad(i_Style, {previous[0], previous[1], across(1), across(0)});
        if (isCorner || (i_Ribbon.HasRoundEnds && (i == 0 || i == last)))
            addRoundEnd(io_Batch, i_Style, across(0.5f), side, i == 0 ? -way : way);
        // The arriving quad and its round end are already written; from here the edges are square
        // to the leaving segment, where the next quad starts.
        if (isCorner) side = Normalized(Cross(out, i_ViewDirection)) * halfWidth;
        previous = {across(0), across(1)};
    }
}

} // namespace

void LineRenderer::Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) {
    std::vector<Vec3> points = m_Points;
    RibbonStyle style = m_Style;
    if (!m_IsWorldSpace) {
        for (Vec3& point : points) point = Object().TransformPoint(point);
        // The points take the full transform, but a width has no axis of its own and follows the x
        // scale, without its sign.
        style.StartWidth *= std::abs(Object().WorldScale().x);
        style.EndWidth *= std::abs(Object().WorldScale().x);
    }
    addRibbon(i_Batch, materialStyle(), *SharedMaterial(), style, std::move(points), i_Viewpoint.Forward);
}

void TrailRenderer::Fill(Batch& i_Batch, const Viewpoint& i_Viewpoint) {
    std::vector<Vec3> points;
    // The live position joins the band to the object between marks. If it equals the newest mark,
    // addRibbon merges the two.
    if (m_IsEmitting) points.push_back(Object().Position());
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark) points.push_back(mark->Position);
    addRibbon(i_Batch, materialStyle(), *SharedMaterial(), m_Style, std::move(points), i_Viewpoint.Forward);
}

void TrailRenderer::OnLateUpdate() {
    // Marks age even while nothing is emitted, so a trail that has stopped emitting still shrinks
    // away. The qualified name is needed because Time alone means the member function here.
    for (Mark& mark : m_Marks) mark.Age += Engine::Time::Delta();
    std::erase_if(m_Marks, [this](const Mark& i_Mark) { return i_Mark.Age >= m_Time; });
    const Vec3 position = Object().Position();
    // With no marks left the distance is not looked at, so an object at rest gets a new mark where
    // it stands once the old ones have expired.
    if (m_IsEmitting && (m_Marks.empty() || Distance(m_Marks.back().Position, position) >= m_MinDistance))
        m_Marks.push_back({position, 0});
}

// Without the clearing, a trail enabled again elsewhere would draw a band from its old place to
// the new one.
void TrailRenderer::OnDisable() {
    BatchRenderer::OnDisable();
    Clear();
}

} // namespace Engine
