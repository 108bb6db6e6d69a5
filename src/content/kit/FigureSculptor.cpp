/*
 * Models a figure's body and clothes as one mesh, then shapes it to the outfit. Callers pick a
 * bone and colour with On, which also clears the builder's transform and glow, and then add
 * pieces. The surface functions turn angles or coordinates into points with normals, which Patch
 * joins into a grid. Finish comes last and runs once, since it moves the vertices in place. The
 * outfit is held by reference and must outlive the sculptor.
 */
#include "content/kit/FigureSculptor.h"

namespace Cellblock {
namespace {

using namespace FigureRig;
using Profile = FigureSculptor::Profile;
using SurfacePoint = FigureSculptor::SurfacePoint;

constexpr float k_HeadSquareness = 2.45f; // the exponent of its outline; 2 would be a ball
constexpr float k_TrunkDepth = k_BodyHalfDepth / k_BodyHalfWidth;
constexpr int k_TrunkSides = 16;
constexpr int k_SmallPatch = 8; // rows or columns that a patch keeps whatever its detail

const Profile k_Trunk{{0, 0.49f},     {0.15f, 0.515f}, {0.222f, 0.58f},  {0.246f, 0.68f}, {0.25f, 0.82f},
                      {0.25f, 0.98f}, {0.246f, 1.08f}, {0.218f, 1.145f}, {0.14f, 1.19f},  {0.07f, 1.215f}};

// Finds the segment around a height and interpolates along it: at 0.63 on the trunk, halfway
// between 0.58 and 0.68, the radius is 0.234. A profile needs at least two points, with rising
// heights. Heights beyond it use its first or last segment.
float radiusAt(const Profile& i_Profile, float i_Y) {
    std::size_t next = 1;
    while (next + 1 < i_Profile.size() && i_Profile[next].y < i_Y) ++next;
    const Vec2 &below = i_Profile[next - 1], &above = i_Profile[next];
    return Lerp(below.x, above.x, InverseLerp(below.y, above.y, i_Y));
}

/// The head's radius at a height, both as shares of its full size.
float headRadius(float i_Height) {
    // The height is capped at 1 so that the root never gets a negative number. Halfway up the
    // radius is still 0.92, where a ball's would be 0.87.
    return std::pow(1 - std::pow(std::min(std::abs(i_Height), 1.f), k_HeadSquareness), 1 / k_HeadSquareness);
}

float bump(float i_Value, float i_Centre, float i_Width) {
    const float distance = (i_Value - i_Centre) / i_Width;
    return std::exp(-distance * distance);
}

Vec3 muscleAt(const Vec3& i_At, eBone i_Bone) {
    const auto swell = [&](float i_AxisX, float i_Amount) {
        return Vec3((i_At.x - Sign(i_At.x) * i_AxisX) * i_Amount, 0, i_At.z * i_Amount);
    };
    switch (i_Bone) {
    case eBone::Spine: return swell(0, 0.3f * bump(i_At.y, 1.06f, 0.2f));
    case eBone::LeftUpperArm:
    case eBone::RightUpperArm: {
        const float bulk = bump(i_At.y, 0.99f, 0.15f);
        return swell(k_Shoulder.x, 0.7f * bulk) + Vec3(Sign(i_At.x) * 0.03f, 0, 0.02f) * bulk;
    }
    case eBone::LeftLowerArm:
    case eBone::RightLowerArm: return swell(k_Elbow.x, 0.45f * bump(i_At.y, 0.74f, 0.11f));
    case eBone::LeftUpperLeg:
    case eBone::RightUpperLeg: return swell(k_HipJoint.x, 0.14f * bump(i_At.y, 0.48f, 0.1f));
    default: return {};
    }
}

Vec3 bellyAt(const Vec3& i_At) {
    const float bulk = bump(i_At.y, 0.77f, 0.2f);
    return {i_At.x * 0.24f * bulk, 0, i_At.z * (i_At.z > 0 ? 0.6f : 0.2f) * bulk};
}

} // namespace

MeshBuilder& FigureSculptor::On(eBone i_Bone, Color i_Color) {
    return on(static_cast<int>(i_Bone), i_Color);
}

MeshBuilder& FigureSculptor::On(eDetailBone i_Bone, Color i_Color) {
    return on(static_cast<int>(i_Bone), i_Color);
}

SurfacePoint FigureSculptor::HeadAt(float i_Yaw, float i_Pitch, float i_Lift) const {
    const float up = std::sin(i_Pitch * k_DegToRad), out = std::abs(std::cos(i_Pitch * k_DegToRad));
    // Dividing by the root of this size puts the direction onto the head's outline. 45 degrees up
    // gives a height and a radius of 0.754 each, where a ball has 0.707.
    const float size = std::pow(std::abs(up), k_HeadSquareness) + std::pow(out, k_HeadSquareness);
    return headAtHeight(i_Yaw * k_DegToRad, up / std::pow(size, 1 / k_HeadSquareness), i_Lift);
}

SurfacePoint FigureSculptor::FaceAt(float i_X, float i_Y, float i_Lift) const {
    const float height = (i_Y - k_HeadCentre.y) / k_HeadRadii.y;
    return headAtHeight(std::asin(Clamp(i_X / (headWidth(height) * headRadius(height)), -1, 1)), height, i_Lift);
}

SurfacePoint FigureSculptor::TrunkAt(float i_Yaw, float i_Y, float i_Lift) {
    const float radius = radiusAt(k_Trunk, i_Y);
    const float slope = (radiusAt(k_Trunk, i_Y - 0.03f) - radiusAt(k_Trunk, i_Y + 0.03f)) / 0.06f;
    const float x = std::sin(i_Yaw * k_DegToRad), z = std::cos(i_Yaw * k_DegToRad);
    // The trunk's depth is squashed by k_TrunkDepth, so the normal's z is divided by it to stay
    // square to the surface. The slope is positive where the trunk narrows upwards, which tips the
    // normal up.
    const Vec3 normal = Normalized(Vec3(x, slope, z / k_TrunkDepth));
    return {Vec3(x * radius, i_Y, z * radius * k_TrunkDepth) + normal * i_Lift, normal};
}

SurfacePoint FigureSculptor::ChestAt(float i_X, float i_Y, float i_Lift, eFacing i_Facing) {
    const float yaw = std::asin(Clamp(i_X / radiusAt(k_Trunk, i_Y), -1, 1)) * k_RadToDeg;
    // Half a turn more mirrors x on the back: a positive x lies to the figure's left there, so u
    // still runs the way yaw grows.
    return TrunkAt(i_Facing == eFacing::Front ? yaw : yaw + 180, i_Y, i_Lift);
}

void FigureSculptor::Patch(int i_Columns, int i_Rows, const Surface& i_Surface) {
    // At less than full detail, large patches have fewer rows and columns; small ones keep theirs, to keep their shape.
    const auto fewer = [&](int i_Count) {
        return i_Count > k_SmallPatch ? std::max(k_SmallPatch, RoundToInt(float(i_Count) * m_Detail)) : i_Count;
    };
    const int columns = fewer(i_Columns), rows = fewer(i_Rows);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const SurfacePoint point = i_Surface(float(column) / float(columns), float(row) / float(rows));
            const std::uint32_t corner = m_Builder.AddVertex(point.Position, point.Normal);
            // The vertex in the same column one row earlier, columns + 1 back. In the first row
            // this wraps round, but no quad is made there.
            const std::uint32_t below = corner - columns - 1;
            if (row > 0 && column > 0) m_Builder.AddQuad(below - 1, below, corner, corner - 1);
        }
}

void FigureSculptor::Stroke(const std::vector<Vec3>& i_Points, float i_Radius) {
    // A row for each point, and one more at either end to close it.
    const int last = static_cast<int>(i_Points.size()) - 1;
    // The second vector is tilted a little off z, so that a line running straight ahead still gets
    // a sideways direction. The first and last points must differ.
    const Vec3 across = Normalized(Cross(i_Points.back() - i_Points.front(), {0.01f, 0.02f, 1}));
    Patch(5, last + 2, [&](float i_U, float i_V) -> SurfacePoint {
        // Rows -1 and last + 1 are the caps, 0.6 of a radius beyond the end points. When Patch has
        // thinned out the rows, rounding picks the nearest point.
        const int row = RoundToInt(i_V * float(last + 2)) - 1, at = std::clamp(row, 0, last);
        const Vec3 along = Normalized(i_Points[std::min(at + 1, last)] - i_Points[std::max(at - 1, 0)]);
        const Vec3 tip = along * float(row - at);
        if (row != at) return {i_Points[at] + tip * (0.6f * i_Radius), tip};
        const Vec3 normal = AngleAxis(360 * i_U, along) * Normalized(ProjectOnPlane(across, along));
        return {i_Points[at] + normal * i_Radius * (at == 0 || at == last ? 0.75f : 1), normal};
    });
}

void FigureSculptor::Band(const Profile& i_Profile, float i_From, float i_To, float i_Puff, int i_Sides) {
    const float from = std::max(i_From, i_Profile.front().y), to = std::min(i_To, i_Profile.back().y);
    if (from >= to) return;
    Profile band;
    if (i_Puff > 0) band.emplace_back(radiusAt(i_Profile, from) - 0.004f, from);
    band.emplace_back(radiusAt(i_Profile, from) + i_Puff, from);
    // Profile points within 5 mm of either end are left out, since they would make sliver rings
    // beside the end's own.
    for (const Vec2& point : i_Profile)
        if (point.y > from + 0.005f && point.y < to - 0.005f) band.emplace_back(point.x + i_Puff, point.y);
    band.emplace_back(radiusAt(i_Profile, to) + i_Puff, to);
    if (i_Puff > 0) band.emplace_back(radiusAt(i_Profile, to) - 0.004f, to + 0.004f);
    m_Builder.Lathe(band, i_Sides);
}

void FigureSculptor::TrunkBand(Color i_Color, float i_From, float i_To, float i_Puff) {
    On(eBone::Spine, i_Color).At({}, {}, {1, 1, k_TrunkDepth});
    Band(k_Trunk, i_From, i_To, i_Puff, k_TrunkSides);
}

void FigureSculptor::Panel(Color i_Color, Edge i_Bottom, Edge i_Top, int i_Layer, eFacing i_Facing) {
    const float width = std::max(i_Bottom.Right - i_Bottom.Left, i_Top.Right - i_Top.Left);
    On(eBone::Spine, i_Color);
    Patch(1 + int(width / 0.065f), 1 + int((i_Top.Y - i_Bottom.Y) / 0.05f), [&](float i_U, float i_V) {
        const float x = Lerp(Lerp(i_Bottom.Left, i_Bottom.Right, i_U), Lerp(i_Top.Left, i_Top.Right, i_U), i_V);
        return ChestAt(x, Lerp(i_Bottom.Y, i_Top.Y, i_V), 0.006f * float(i_Layer + 1), i_Facing);
    });
}

std::shared_ptr<Mesh> FigureSculptor::Finish() {
    std::vector<Vertex>& vertices = m_Builder.Vertices();
    BlendShape buff{"Buff", {}};
    buff.Offsets.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3& position = vertices[i].Position;
        BoneWeights& weights = m_Builder.Weights()[i];
        const auto bone = static_cast<eBone>(weights.Bones[0]);
        // Taken before the belly moves the point, so that muscle is measured on the common body.
        // Every vertex gets an entry, even a zero one, to keep the offsets in step with the
        // vertices.
        const Vec3 muscle = buff.Offsets.emplace_back(muscleAt(position, bone));
        if (bone == eBone::Spine) {
            // Blends from the hips alone at 0.62 to the spine alone at 0.90, with half of each at
            // 0.76, so that the waist bends smoothly.
            const float chest = SmoothStep(k_Waist.y - 0.12f, k_Waist.y + 0.16f, position.y);
            const auto spine = weights.Bones[0], hips = static_cast<std::uint8_t>(eBone::Hips);
            weights = chest > 0 ? BoneWeights{{spine, hips}, {chest, 1 - chest}} : BoneWeights{{hips}};
            position += bellyAt(position) * m_Outfit.Build.Belly;
        }
        if (muscle != Vec3(0)) position += muscle * m_Outfit.Build.Muscle;
    }
    std::shared_ptr<Mesh> mesh = m_Builder.Build();
    mesh->m_BlendShapes.push_back(std::move(buff));
    return mesh;
}

MeshBuilder& FigureSculptor::on(int i_Bone, Color i_Color) {
    return m_Builder.SetTransform(Mat4(1)).SetBone(i_Bone).SetColor(i_Color).SetGlow(0).SetDetail(m_Detail);
}

SurfacePoint FigureSculptor::headAtHeight(float i_Yaw, float i_Height, float i_Lift) const {
    const float radius = headRadius(i_Height), x = std::sin(i_Yaw), z = std::cos(i_Yaw);
    // On an outline of exponent n the normal goes with the coordinates to the power n - 1. The
    // power is taken of the absolute height, so the sign has to be put back.
    const float out = std::pow(radius, k_HeadSquareness - 1);
    const float up = Sign(i_Height) * std::pow(std::abs(i_Height), k_HeadSquareness - 1);
    const Vec3 normal = Normalized(Vec3(x * out, up, z * out));
    return {{x * radius * headWidth(i_Height) + normal.x * i_Lift,
             k_HeadCentre.y + i_Height * k_HeadRadii.y + normal.y * i_Lift,
             k_HeadCentre.z + z * radius * k_HeadRadii.z + normal.z * i_Lift},
            normal};
}

float FigureSculptor::headWidth(float i_Height) const {
    return k_HeadRadii.x * (1 + 0.14f * m_Outfit.Build.Jaw * bump(i_Height, -0.6f, 0.55f));
}

} // namespace Cellblock
