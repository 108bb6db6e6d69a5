/*
 * Cuts closed meshes and convex hulls by a plane and measures the volume of a mesh. SliceMesh
 * sorts triangles into two Piece objects by their corners' signed distances to the plane, splits
 * those that straddle it and gathers the cut edges in one Outline. Only after the last triangle
 * can the outline be walked into loops, which addCaps then fills on both pieces; Build comes last
 * because it moves the lists out. ClipHull has only corners to go by and shares the same
 * tolerance.
 */
#include "engine/render/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

constexpr float k_OnPlane = 1e-6f; ///< metres: closer than this counts as behind
constexpr float k_Weld = 1e-5f; ///< metres: cut points closer than this are one

// i_T can lie slightly outside 0 to 1, since a corner up to k_OnPlane in front counts as behind;
// an unclamped position still lands on the plane. Blending shortens the normal, so it is
// normalised again.
Vertex mix(const Vertex& i_A, const Vertex& i_B, float i_T) {
    Vertex vertex;
    vertex.Position = LerpUnclamped(i_A.Position, i_B.Position, i_T);
    vertex.Normal = Normalized(LerpUnclamped(i_A.Normal, i_B.Normal, i_T));
    vertex.UV = LerpUnclamped(i_A.UV, i_B.UV, i_T);
    vertex.Tint = Color32(Lerp(i_A.Tint.ToColor(), i_B.Tint.ToColor(), i_T));
    vertex.Glow = LerpUnclamped(i_A.Glow, i_B.Glow, i_T);
    return vertex;
}

/// One piece as it is gathered: the source's vertices that it keeps, and the points where edges were cut.
class Piece {
public:
    explicit Piece(const Mesh& i_Source) : m_Source(i_Source) {}

    // try_emplace is offered the index that the next vertex would get, so a source vertex is
    // copied at its first use and later triangles share the copy.
    std::uint32_t Kept(std::uint32_t i_Index) {
        const auto [found, isNew] = m_Kept.try_emplace(i_Index, std::uint32_t(m_Vertices.size()));
        if (isNew) m_Vertices.push_back(m_Source.Vertices()[i_Index]);
        return found->second;
    }
    // The key has the lower index first, so two triangles that run along an edge in opposite
    // directions get the same vertex. The one given first is kept.
    std::uint32_t Cut(std::uint32_t i_From, std::uint32_t i_To, const Vertex& i_Vertex) {
        const auto [found, isNew] =
            m_Cuts.try_emplace({std::min(i_From, i_To), std::max(i_From, i_To)}, std::uint32_t(m_Vertices.size()));
        if (isNew) m_Vertices.push_back(i_Vertex);
        return found->second;
    }
    void Triangle(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C) {
        m_Indices.insert(m_Indices.end(), {i_A, i_B, i_C});
    }
    // Never shared: a cap's corners need a normal of their own at places where the wall already
    // has vertices.
    std::uint32_t Add(const Vertex& i_Vertex) {
        m_Vertices.push_back(i_Vertex);
        return std::uint32_t(m_Vertices.size() - 1);
    }
    std::shared_ptr<Mesh> Build() { return std::make_shared<Mesh>(std::move(m_Vertices), std::move(m_Indices)); }

private:
    const Mesh& m_Source;
    std::map<std::uint32_t, std::uint32_t> m_Kept;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> m_Cuts;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

/// The cut's outline as segments between welded points, walked into closed loops.
class Outline {
public:
    void AddSegment(const Vertex& i_A, const Vertex& i_B) {
        const int a = point(i_A), b = point(i_B);
        // Both ends weld into one point where the plane barely clips a corner; such a segment
        // would only link the point to itself.
        if (a != b) m_Segments.push_back({a, b});
    }

    // Segments have no common direction, so the walk takes the first unused one at a point and
    // leaves by its other end. Segments 0-1, 2-1 and 2-0 give the loop 0, 1, 2. A walk that finds
    // no way on is dropped, and its segments stay used.
    std::vector<std::vector<int>> Loops() const {
        std::vector<std::vector<int>> links(m_Points.size());
        for (size_t i = 0; i < m_Segments.size(); ++i)
            for (const int end : m_Segments[i]) links[size_t(end)].push_back(int(i));
        std::vector<bool> used(m_Segments.size());
        std::vector<std::vector<int>> loops;
        for (size_t first = 0; first < m_Segments.size(); ++first) {
            if (used[first]) continue;
            used[first] = true;
            const int start = m_Segments[first][0];
            std::vector<int> loop{start};
            int at = m_Segments[first][1];
            while (at != start) {
                loop.push_back(at);
                int next = -1;
                for (const int segment : links[size_t(at)])
                    if (!used[size_t(segment)]) {
                        next = segment;
                        break;
                    }
                if (next < 0) break;
                used[size_t(next)] = true;
                const std::array<int, 2>& ends = m_Segments[size_t(next)];
                at = ends[0] == at ? ends[1] : ends[0];
            }
            if (at == start && loop.size() >= 3) loops.push_back(std::move(loop));
        }
        return loops;
    }
    const Vertex& Point(int i_Index) const { return m_Points[size_t(i_Index)]; }

private:
    int point(const Vertex& i_Vertex) {
        // Searches by position, because vertices on a seam share a place but not an index, and the
        // loop would break apart there. The first point within reach stands for the later ones,
        // tint included.
        for (size_t i = 0; i < m_Points.size(); ++i)
            if (Distance(m_Points[i].Position, i_Vertex.Position) < k_Weld) return int(i);
        m_Points.push_back(i_Vertex);
        return int(m_Points.size() - 1);
    }

    std::vector<Vertex> m_Points;
    std::vector<std::array<int, 2>> m_Segments;
};

float cross2(Vec2 i_A, Vec2 i_B, Vec2 i_C) {
    return (i_B.x - i_A.x) * (i_C.y - i_A.y) - (i_B.y - i_A.y) * (i_C.x - i_A.x);
}

/// Splits a simple polygon, in either order, into triangles of indices into it, by cutting off ears. A polygon too
/// bent to find an ear in is fanned from its first corner.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& i_Polygon) {
    std::vector<int> left(i_Polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = int(i);
    float area = 0;
    for (size_t i = 0; i < i_Polygon.size(); ++i)
        area += cross2({}, i_Polygon[i], i_Polygon[(i + 1) % i_Polygon.size()]);
    // Reverses the index list and not the polygon, so that the triangles still refer to the
    // caller's order. From here on a positive cross2 means a corner that bulges outwards.
    if (area < 0) std::reverse(left.begin(), left.end());
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3) {
        const size_t count = left.size();
        bool found = false;
        for (size_t i = 0; i < count && !found; ++i) {
            const int a = left[(i + count - 1) % count], b = left[i], c = left[(i + 1) % count];
            const Vec2 pa = i_Polygon[size_t(a)], pb = i_Polygon[size_t(b)], pc = i_Polygon[size_t(c)];
            if (cross2(pa, pb, pc) <= 0) continue;
            bool isEar = true;
            for (const int other : left) {
                if (other == a || other == b || other == c) continue;
                const Vec2 p = i_Polygon[size_t(other)];
                if (cross2(pa, pb, p) >= 0 && cross2(pb, pc, p) >= 0 && cross2(pc, pa, p) >= 0) {
                    isEar = false;
                    break;
                }
            }
            if (!isEar) continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(i));
            found = true;
        }
        if (found) continue;
        // Only the corners still left are fanned; the ears already cut stay.
        for (size_t i = 1; i + 1 < left.size(); ++i) triangles.push_back({left[0], left[i], left[i + 1]});
        return triangles;
    }
    // Needs a polygon of at least three points, which Loops sees to.
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

/// Closes one piece over each loop; its cap faces along i_Facing.
void addCaps(Piece& io_Piece, const Outline& i_Outline, const std::vector<std::vector<int>>& i_Loops, Vec3 i_Facing,
             std::optional<Color32> i_Tint) {
    // The axis to cross with must not be nearly parallel to i_Facing, or the product shrinks
    // towards zero; a cap facing straight up therefore uses k_Right. i_Facing has to be of unit
    // length for along to be so too.
    const Vec3 across = Normalized(std::abs(i_Facing.y) < 0.9f ? Cross(i_Facing, k_Up) : Cross(i_Facing, k_Right));
    const Vec3 along = Cross(i_Facing, across);
    for (const std::vector<int>& loop : i_Loops) {
        std::vector<Vec2> flat;
        Vec4 sum{0};
        for (const int point : loop) {
            const Vec3 position = i_Outline.Point(point).Position;
            flat.push_back({Dot(position, across), Dot(position, along)});
            sum += i_Outline.Point(point).Tint.ToColor().ToVec4();
        }
        const Vec4 mean = sum / float(loop.size());
        const Color32 tint = i_Tint ? *i_Tint : Color32(Color{mean.x, mean.y, mean.z, mean.w});
        std::vector<std::uint32_t> corners;
        for (size_t i = 0; i < loop.size(); ++i) {
            Vertex vertex = i_Outline.Point(loop[i]);
            vertex.Normal = i_Facing;
            // The position within the cut plane in the mesh's own units, so a texture keeps its
            // scale whatever the size of the cut.
            vertex.UV = flat[i];
            vertex.Tint = tint;
            vertex.Glow = 0;
            corners.push_back(io_Piece.Add(vertex));
        }
        for (const std::array<int, 3>& triangle : triangulate(flat)) {
            const Vec3 a = i_Outline.Point(loop[size_t(triangle[0])]).Position;
            const Vec3 b = i_Outline.Point(loop[size_t(triangle[1])]).Position;
            const Vec3 c = i_Outline.Point(loop[size_t(triangle[2])]).Position;
            // Ears come out anticlockwise around i_Facing, but a fanned triangle can turn the
            // other way; swapping two corners makes it face out as well.
            const bool isFacing = Dot(Cross(b - a, c - a), i_Facing) >= 0;
            const std::uint32_t first = corners[size_t(triangle[0])];
            const std::uint32_t second = corners[size_t(triangle[isFacing ? 1 : 2])];
            const std::uint32_t third = corners[size_t(triangle[isFacing ? 2 : 1])];
            io_Piece.Triangle(first, second, third);
        }
    }
}

/// The 2D hull of points that lie on one plane, by the monotone chain.
std::vector<Vec3> outlineOf(std::vector<Vec3> i_Points, Vec3 i_Normal) {
    if (i_Points.size() < 3) return i_Points;
    const Vec3 across = Normalized(std::abs(i_Normal.y) < 0.9f ? Cross(i_Normal, k_Up) : Cross(i_Normal, k_Right));
    const Vec3 along = Cross(i_Normal, across);
    const auto flat = [&](Vec3 i_Point) { return Vec2(Dot(i_Point, across), Dot(i_Point, along)); };
    std::sort(i_Points.begin(), i_Points.end(), [&](Vec3 i_A, Vec3 i_B) {
        const Vec2 a = flat(i_A), b = flat(i_B);
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Vec3> hull(2 * i_Points.size());
    size_t count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass builds the lower side and the second, going back, the upper; floor keeps
        // the second from eating into the first. Each pass drops its last point, with which the
        // other begins.
        const size_t floor = count;
        for (size_t i = 0; i < i_Points.size(); ++i) {
            const Vec3 point = pass ? i_Points[i_Points.size() - 1 - i] : i_Points[i];
            // Points in line go as well as inward ones: of (0, 0), (1, 0), (2, 0), (2, 2) and (0,
            // 2) only (1, 0) is dropped.
            while (count >= floor + 2 && cross2(flat(hull[count - 2]), flat(hull[count - 1]), flat(point)) <= 1e-9f)
                --count;
            hull[count++] = point;
        }
        --count;
    }
    hull.resize(std::max<size_t>(count, 1));
    return hull;
}

} // namespace

std::optional<MeshHalves> SliceMesh(const Mesh& i_Mesh, const Plane& i_Plane, std::optional<Color32> i_CapTint) {
    const std::vector<Vertex>& vertices = i_Mesh.Vertices();
    // Of unit length, so that the distances below are in metres and can be held against k_OnPlane.
    const Vec3 normal = Normalized(i_Plane.Normal);
    std::vector<float> distances(vertices.size());
    bool hasFront = false, hasBack = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        distances[i] = Dot(vertices[i].Position - i_Plane.Point, normal);
        (distances[i] > k_OnPlane ? hasFront : hasBack) = true;
    }
    if (!hasFront || !hasBack) return std::nullopt;

    Piece front(i_Mesh), back(i_Mesh);
    Outline outline;
    const std::vector<std::uint32_t>& indices = i_Mesh.Indices();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::array<std::uint32_t, 3> corner{indices[t], indices[t + 1], indices[t + 2]};
        std::array<bool, 3> isFront{};
        int fronts = 0;
        for (int i = 0; i < 3; ++i) fronts += isFront[size_t(i)] = distances[corner[size_t(i)]] > k_OnPlane;
        if (fronts == 0 || fronts == 3) {
            Piece& piece = fronts ? front : back;
            piece.Triangle(piece.Kept(corner[0]), piece.Kept(corner[1]), piece.Kept(corner[2]));
            continue;
        }
        // Turn the corners round, keeping their order, until the one alone on its side comes first.
        const bool loneSide = fronts == 1;
        int lone = 0;
        while (isFront[size_t(lone)] != loneSide) ++lone;
        // With corners in front, behind and in front, the lone one is corner 1, so l, p and q are
        // corners 1, 2 and 0 and the winding stays.
        const std::uint32_t l = corner[size_t(lone)], p = corner[size_t((lone + 1) % 3)],
                            q = corner[size_t((lone + 2) % 3)];
        const auto cutPoint = [&](std::uint32_t i_From, std::uint32_t i_To) {
            // Distances of 0.003 and -0.001 give 0.75. The divisor cannot be 0, since one end is
            // beyond k_OnPlane and the other is not.
            const float t = distances[i_From] / (distances[i_From] - distances[i_To]);
            return mix(vertices[i_From], vertices[i_To], t);
        };
        const Vertex x = cutPoint(l, p), y = cutPoint(l, q);
        Piece& alone = loneSide ? front : back;
        Piece& pair = loneSide ? back : front;
        alone.Triangle(alone.Kept(l), alone.Cut(l, p, x), alone.Cut(l, q, y));
        // The side with two corners keeps the quadrangle x, p, q, y, which is split from x to q.
        const std::uint32_t px = pair.Cut(l, p, x), qy = pair.Cut(l, q, y);
        pair.Triangle(px, pair.Kept(p), pair.Kept(q));
        pair.Triangle(px, pair.Kept(q), qy);
        outline.AddSegment(x, y);
    }
    const std::vector<std::vector<int>> loops = outline.Loops();
    // The back piece lies behind the plane, so its open side looks along the normal, and the front
    // piece's looks against it.
    addCaps(back, outline, loops, normal, i_CapTint);
    addCaps(front, outline, loops, -normal, i_CapTint);
    return MeshHalves{.Front = front.Build(), .Back = back.Build()};
}

std::vector<Vec3> ClipHull(const std::vector<Vec3>& i_Corners, const Plane& i_Plane) {
    const Vec3 normal = Normalized(i_Plane.Normal);
    std::vector<Vec3> behind, crossing;
    std::vector<float> distances;
    for (const Vec3& corner : i_Corners) distances.push_back(Dot(corner - i_Plane.Point, normal));
    for (size_t i = 0; i < i_Corners.size(); ++i) {
        if (distances[i] > k_OnPlane) continue;
        behind.push_back(i_Corners[i]);
        // With no edges known, each corner behind is joined to each one in front. A cube cut level
        // across the middle gets 16 such points, of which outlineOf leaves 4, so the result has 8
        // corners.
        for (size_t j = 0; j < i_Corners.size(); ++j) {
            if (distances[j] <= k_OnPlane) continue;
            const float t = distances[i] / (distances[i] - distances[j]);
            crossing.push_back(LerpUnclamped(i_Corners[i], i_Corners[j], t));
        }
    }
    // Nothing crosses when all corners lie on one side; behind then holds all of them or none.
    if (crossing.empty()) return behind;
    // Only the corners of the crossing's outline matter: the other points lie within it.
    for (const Vec3& corner : outlineOf(std::move(crossing), normal)) behind.push_back(corner);
    return behind;
}

float EnclosedVolume(const Mesh& i_Mesh) {
    const std::vector<Vertex>& vertices = i_Mesh.Vertices();
    const std::vector<std::uint32_t>& indices = i_Mesh.Indices();
    float volume = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 a = vertices[indices[t]].Position, b = vertices[indices[t + 1]].Position,
                   c = vertices[indices[t + 2]].Position;
        // Six times the signed volume between the triangle and the origin. In a closed mesh the
        // parts outside it cancel, so the origin may be anywhere. For a tetrahedron of the origin,
        // (1, 0, 0), (0, 1, 0) and (0, 0, 1), only the slanted face counts, with 1, and the volume
        // is 1 / 6.
        volume += Dot(a, Cross(b, c));
    }
    return volume / 6;
}

} // namespace Engine
