/*
 * Appends the vertices and triangles of basic shapes to the builder. The round shapes lay down
 * rows of vertices from a remembered first index and then have addGrid join them, so nothing else
 * may add vertices in between. Cylinder and Capsule only draw a half outline and leave the turning
 * to Lathe, while Extrusion fills a flat outline and walls its edges. Around the vertical axis,
 * sineCosine's x goes to x and its y to z, so 0 degrees points along +z and 90 along +x.
 */
#include "engine/render/MeshBuilder.h"

#include <numeric>

namespace Engine {
namespace {

constexpr float k_SmoothCorner = 0.64f; // the cosine of 50 degrees

/// Sine and cosine, exact at quarter turns so that seams and poles close.
Vec2 sineCosine(float i_Degrees) {
    const Vec2 result(std::sin(i_Degrees * k_DegToRad), std::cos(i_Degrees * k_DegToRad));
    // The conversion to radians leaves a tiny cosine at 90 degrees. Rounding makes it 0, which
    // Lathe's test for points on the axis (x == 0) depends on.
    return std::fmod(i_Degrees, 90.f) == 0 ? glm::round(result) : result;
}

// An asked count wins but is raised to 3; 0 or less picks by radius, so 0.1 gives 12.
int sidesFor(float i_Radius, int i_Asked) {
    if (i_Asked > 0) return std::max(i_Asked, 3);
    return i_Radius < 0.02f ? 6 : i_Radius < 0.06f ? 8 : i_Radius < 0.15f ? 12 : i_Radius < 0.4f ? 16 : 24;
}

/// Adds an arc to a lathe profile; -90 degrees is straight down from the centre and 0 is outwards.
void addArc(std::vector<Vec2>& io_Profile, Vec2 i_Centre, Vec2 i_Radii, float i_From, float i_To, int i_Steps) {
    for (int i = 0; i <= i_Steps; ++i) {
        // The last point takes i_To itself, as the rounding of an interpolated angle could miss a
        // quarter turn.
        const Vec2 turn = sineCosine(i == i_Steps ? i_To : i_From + (i_To - i_From) * float(i) / float(i_Steps));
        io_Profile.push_back(i_Centre + i_Radii * Vec2(turn.y, turn.x));
    }
}

std::vector<Vec2> withoutRepeats(std::vector<Vec2> i_Points) {
    const auto isSame = [](Vec2 i_A, Vec2 i_B) { return Distance(i_A, i_B) < 2e-5f; };
    // Only neighbours are compared, so a last point that equals the first survives; Extrusion
    // drops that one itself. Repeats would leave rightOf a zero vector to normalise.
    i_Points.erase(std::unique(i_Points.begin(), i_Points.end(), isSame), i_Points.end());
    return i_Points;
}

// The unit normal to the right of the way between two points: (0, 0) to (0, 2) gives (1, 0). That
// is outwards for a lathe profile drawn upwards and for an anticlockwise outline.
Vec2 rightOf(Vec2 i_From, Vec2 i_To) {
    return Normalized(Vec2(i_To.y - i_From.y, i_From.x - i_To.x));
}

// Twice the triangle's signed area: positive for an anticlockwise turn, 0 for points in line.
float turnOf(Vec2 i_A, Vec2 i_B, Vec2 i_C) {
    return (i_B.x - i_A.x) * (i_C.y - i_A.y) - (i_B.y - i_A.y) * (i_C.x - i_A.x);
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<glm::uvec3> triangulate(const std::vector<Vec2>& i_Polygon) {
    std::vector<unsigned> left(i_Polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // misses counts the corners refused in a row; when it reaches the number left, a whole round
    // found no ear and the loop ends. A square gives (3, 0, 1) and then (3, 1, 2).
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const glm::uvec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        const Vec2 a = i_Polygon[ear.x], b = i_Polygon[ear.y], c = i_Polygon[ear.z];
        const auto isInside = [&](unsigned i_Other) {
            const Vec2 p = i_Polygon[i_Other];
            // Points at the same place as a corner are let through, or a place that the outline
            // visits twice would block its own ears.
            return p != a && p != b && p != c && turnOf(a, b, p) >= 0 && turnOf(b, c, p) >= 0 && turnOf(c, a, p) >= 0;
        };
        if (turnOf(a, b, c) > 0 && std::ranges::none_of(left, isInside)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at, ++misses;
        }
    }
    return triangles;
}

} // namespace

MeshBuilder& MeshBuilder::Box(Vec3 i_Size, float i_Radius, int i_Steps) {
    // Beyond half the shortest side, core would turn negative and the corners would cross over.
    const float radius = std::min({i_Radius, i_Size.x / 2, i_Size.y / 2, i_Size.z / 2});
    if (radius <= 0) {
        addSharpBox(i_Size);
        return *this;
    }
    // A ball cut into eighths, each moved out to its corner.
    const int steps = detailed(i_Steps > 0       ? i_Steps
                               : radius < 0.035f ? 1
                               : radius < 0.1f   ? 2
                               : radius < 0.25f  ? 3
                                                 : 4,
                               1);
    // A quarter turn needs both of its ends, hence steps + 1 columns. The next quarter starts at
    // the same angle but at another corner, and the band between the two becomes a flat side.
    const int quarter = steps + 1, rows = 2 * quarter, columns = 4 * quarter + 1;
    const Vec3 core = i_Size / 2.f - radius;
    const auto first = std::uint32_t(m_Vertices.size());
    // The division takes off one step for each repeated angle: with 2 steps the indices 0 to 5
    // give 0, 45, 90, 90, 135 and 180 degrees.
    const auto angleOf = [&](int i_Index) { return 90.f * float(i_Index - i_Index / quarter) / float(steps); };
    for (int row = 0; row < rows; ++row) {
        const Vec2 rise = sineCosine(angleOf(row) - 90);
        for (int column = 0; column < columns; ++column) {
            const int around = column % (4 * quarter), corner = around / quarter;
            const Vec2 turn = sineCosine(angleOf(around));
            const Vec3 normal(turn.x * rise.y, rise.x, turn.y * rise.y);
            const Vec3 side(corner < 2 ? 1 : -1, row < quarter ? -1 : 1, corner % 3 == 0 ? 1 : -1);
            const Vec3 position = core * side + normal * radius;
            AddVertex(position, normal, Vec2(position) / Vec2(i_Size) + 0.5f);
        }
    }
    addGrid(first, rows, columns);
    const std::uint32_t top = first + (rows - 1) * columns;
    // The outermost rows have shrunk to one point per corner, so one vertex from each quarter
    // spans the flat top. The bottom takes them in reverse to face down.
    AddQuad(top, top + quarter, top + 2 * quarter, top + 3 * quarter);
    AddQuad(first + 3 * quarter, first + 2 * quarter, first + quarter, first);
    return *this;
}

MeshBuilder& MeshBuilder::Ball(float i_Radius, int i_Sides) {
    return Ellipsoid(Vec3(2 * i_Radius), i_Sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 i_Size, int i_Sides) {
    // 12 sides give 7 rows, so the steps are 30 degrees both around and from pole to pole.
    const int sides = detailed(sidesFor(std::max({i_Size.x, i_Size.y, i_Size.z}) / 2, i_Sides), 4),
              rows = (sides + 1) / 2 + 1;
    const auto first = std::uint32_t(m_Vertices.size());
    // The normal goes as way / i_Size. Multiplying that by all three sizes keeps its direction
    // without dividing by a side that may be 0; the length is not 1.
    const Vec3 normalScale(i_Size.y * i_Size.z, i_Size.x * i_Size.z, i_Size.x * i_Size.y);
    for (int row = 0; row < rows; ++row) {
        const Vec2 rise = sineCosine(180.f * float(row) / float(rows - 1) - 90);
        for (int column = 0; column <= sides; ++column) {
            const Vec2 turn = sineCosine(360.f * float(column) / float(sides));
            const Vec3 way(turn.x * rise.y, rise.x, turn.y * rise.y);
            AddVertex(way * i_Size / 2.f, way * normalScale, Vec2(column, row) / Vec2(sides, rows - 1));
        }
    }
    addGrid(first, rows, sides + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(Vec3 i_From, Vec3 i_To, float i_FromRadius, float i_ToRadius, int i_Sides) {
    const int sides = detailed(sidesFor(std::max(i_FromRadius, i_ToRadius), i_Sides), 4),
              steps = std::max(sides / 4, 2);
    const float length = Distance(i_From, i_To);
    // The angle at which one straight line touches both end circles, so that the wall runs on
    // smoothly from the arcs. Radii of 0.3 and 0.1 at a length of 0.4 give asin(0.5), 30 degrees:
    // the lower arc goes on past its equator and the upper one starts higher.
    const float taper = length > 0 ? std::asin(Clamp((i_FromRadius - i_ToRadius) / length, -1, 1)) * k_RadToDeg : 0;
    std::vector<Vec2> profile;
    addArc(profile, {0, 0}, Vec2(i_FromRadius), -90, taper, steps);
    addArc(profile, {0, length}, Vec2(i_ToRadius), taper, 90, steps);
    const Mat4 outer = m_Transform;
    // Lathe turns about the local y axis, so the transform stands that axis on i_From towards
    // i_To, and is put back afterwards for the next shape.
    SetTransform(outer * Compose(i_From, FromToRotation(k_Up, i_To - i_From), Vec3(1)));
    return Lathe(profile, sides).SetTransform(outer);
}

MeshBuilder& MeshBuilder::Cylinder(float i_Radius, float i_Height, float i_Bevel, int i_Sides) {
    // With a bevel of 0 each arc is one repeated point, which Lathe merges, and the edge comes out
    // sharp.
    const float half = i_Height / 2, bevel = std::min({i_Bevel, i_Radius, half});
    const int steps = bevel < 0.06f ? 2 : 3;
    std::vector<Vec2> profile{{0, -half}};
    addArc(profile, {i_Radius - bevel, bevel - half}, Vec2(bevel), -90, 0, steps);
    addArc(profile, {i_Radius - bevel, half - bevel}, Vec2(bevel), 0, 90, steps);
    profile.emplace_back(0, half);
    return Lathe(profile, i_Sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& i_Profile, int i_Sides) {
    const std::vector<Vec2> points = withoutRepeats(i_Profile);
    if (points.size() < 2) return *this;
    const int sides = detailed(sidesFor(std::ranges::max(points, {}, &Vec2::x).x, i_Sides), 4);
    const auto first = std::uint32_t(m_Vertices.size());
    int rows = 0;
    const auto addRow = [&](size_t i_Point, Vec2 i_Normal) {
        const Vec2 point = points[i_Point];
        for (int column = 0; column <= sides; ++column) {
            const Vec2 turn = sineCosine(360.f * float(column) / float(sides));
            AddVertex({turn.x * point.x, point.y, turn.y * point.x},
                      {turn.x * i_Normal.x, i_Normal.y, turn.y * i_Normal.x},
                      Vec2(column, i_Point) / Vec2(sides, points.size() - 1));
        }
        ++rows;
    };
    for (size_t i = 0; i < points.size(); ++i) {
        // The first and last points have a single segment, which serves as both before and after.
        const size_t in = std::max<size_t>(i, 1), out = std::min(i + 1, points.size() - 1);
        const Vec2 before = rightOf(points[in - 1], points[in]), after = rightOf(points[out - 1], points[out]);
        // A sharp corner gets two rows at the same place, one with each side's normal, so that
        // light does not blend across it.
        if (Dot(before, after) < k_SmoothCorner) {
            addRow(i, before);
            addRow(i, after);
        } else if (points[i].x == 0 && std::abs(before.y) > k_SmoothCorner) {
            // A surface that meets the axis fairly flat has one vertical normal at its pole. A
            // steep tip, with before.y at most 0.64, keeps its slanted normals in the next branch.
            addRow(i, {0, Sign(before.y)});
        } else { // the longer side has its way, so that a flat face stays flat beside a bevel
            addRow(i, before * Distance(points[in - 1], points[in]) + after * Distance(points[out - 1], points[out]));
        }
    }
    addGrid(first, rows, sides + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Extrusion(const std::vector<Vec2>& i_Outline, float i_Depth) {
    std::vector<Vec2> points = withoutRepeats(i_Outline);
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    const size_t count = points.size();
    if (count < 3) return *this;
    float area = 0;
    Rect box{points[0], points[0]};
    for (size_t i = 0; i < count; ++i) {
        // Sums to twice the signed area. triangulate and rightOf need an anticlockwise outline, so
        // a negative sum has the points reversed.
        area += turnOf({}, points[i], points[(i + 1) % count]);
        box = {glm::min(box.Min, points[i]), glm::max(box.Max, points[i])};
    }
    if (area == 0) return *this;
    if (area < 0) std::ranges::reverse(points);
    const auto corner = [&](Vec2 i_Point, float i_Side, Vec3 i_Normal) {
        return AddVertex({i_Point, i_Side * i_Depth / 2}, i_Normal, (i_Point - box.Min) / box.Size());
    };

    const auto front = std::uint32_t(m_Vertices.size()), back = front + std::uint32_t(count);
    for (const float side : {-1.f, 1.f})
        for (const Vec2& point : points) corner(point, side, {0, 0, side});
    for (const glm::uvec3& triangle : triangulate(points)) {
        AddTriangle(front + triangle.x, front + triangle.z, front + triangle.y);
        AddTriangle(back + triangle.x, back + triangle.y, back + triangle.z);
    }
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % count], own = rightOf(from, to);
        // Walls that turn by less than about 37 degrees (a cosine of 0.8) share the sum of their
        // normals and look rounded. A regular outline of 16 sides, turning by 22.5, is smooth; an
        // octagon, at 45, is not.
        const auto beside = [&](Vec2 i_Other) { return Vec3(Dot(own, i_Other) < 0.8f ? own : own + i_Other, 0); };
        const Vec3 atFrom = beside(rightOf(points[(i + count - 1) % count], from));
        const Vec3 atTo = beside(rightOf(to, points[(i + 2) % count]));
        const std::uint32_t first = corner(from, -1, atFrom);
        // These must follow first directly and in this order, as the quad counts on from it.
        corner(to, -1, atTo), corner(to, 1, atTo), corner(from, 1, atFrom);
        AddQuad(first, first + 1, first + 2, first + 3);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float i_Radius, float i_TubeRadius, float i_Degrees, int i_Sides) {
    // The count is for a full circle and is cut down to the arc: 16 sides at 90 degrees leave 4
    // steps. i_Sides does not affect the tube.
    const int steps =
        std::max(int(std::ceil(float(detailed(sidesFor(i_Radius * 1.5f, i_Sides), 4)) * i_Degrees / 360)), 2);
    const int tubeSides = detailed(sidesFor(i_TubeRadius, 0), 4);
    const auto first = std::uint32_t(m_Vertices.size());
    for (int row = 0; row <= tubeSides; ++row) {
        const Vec2 rise = sineCosine(360.f * float(row) / float(tubeSides));
        for (int column = 0; column <= steps; ++column) {
            const Vec2 turn = sineCosine(i_Degrees * float(column) / float(steps));
            const Vec3 out(turn.x, 0, turn.y), normal = out * rise.y + k_Up * rise.x;
            AddVertex(out * i_Radius + normal * i_TubeRadius, normal, Vec2(column, row) / Vec2(steps, tubeSides));
        }
    }
    addGrid(first, tubeSides + 1, steps + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 i_Size) {
    const auto first = std::uint32_t(m_Vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        AddVertex({(uv - 0.5f) * i_Size, 0}, -k_Forward, uv);
    AddQuad(first, first + 1, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Ring(float i_InnerRadius, float i_OuterRadius, float i_Degrees, int i_Sides) {
    // An asked count is for the whole arc, not for a full circle. The automatic one is twice as
    // fine as sidesFor: an outer radius of 0.3 puts 32 steps into 360 degrees and 8 into 90,
    // before detailed adjusts them.
    const int steps =
        detailed(i_Sides > 0 ? i_Sides : std::max(int(float(sidesFor(i_OuterRadius, 0)) * i_Degrees / 180), 2), 3);
    const float start = i_Degrees < 360 ? -i_Degrees / 2 : 0;
    const auto first = std::uint32_t(m_Vertices.size());
    // The outer row goes first, as where a ball's rows close in on its upper pole, so that the
    // faces turn up like the normals.
    for (const float outwards : {1.f, 0.f})
        for (int column = 0; column <= steps; ++column) {
            const float along = float(column) / float(steps);
            const Vec2 point = sineCosine(start + i_Degrees * along) * Lerp(i_InnerRadius, i_OuterRadius, outwards);
            AddVertex({point.x, 0, point.y}, k_Up, {along, outwards});
        }
    addGrid(first, 2, steps + 1);
    return *this;
}

void MeshBuilder::addSharpBox(Vec3 i_Size) {
    for (const Vec3& normal : {k_Right, -k_Right, k_Up, -k_Up, k_Forward, -k_Forward}) {
        // The top and bottom need another up, since the cross product of parallel vectors is zero.
        // Faces share no vertices, so each keeps its flat normal.
        const Vec3 up = normal.y == 0 ? k_Up : k_Forward, right = glm::cross(normal, up);
        const auto first = std::uint32_t(m_Vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            AddVertex((normal / 2.f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * i_Size, normal, uv);
        AddQuad(first, first + 1, first + 2, first + 3);
    }
}

} // namespace Engine
