/*
 * Answers walking queries from two sources: the Detour mesh decides where one can go, and the
 * original floor triangles decide the exact height, since the mesh only approximates it. `locate`
 * first ties a point to a polygon, Detour then works from there, and `OnFloor` corrects the
 * heights of the results. Without a mesh `locate` finds nothing, and the queries that depend on it
 * fall back to their empty or unchanged answers.
 */
#include "engine/navigation/WalkableSurface.h"

#include "engine/navigation/NavMeshBaking.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {
namespace {

using glm::value_ptr;

constexpr int k_SearchNodes = 2048;
constexpr int k_LongestPath = 256; ///< polygons, and corners

const dtQueryFilter k_AnyPolygon;

Vec2 FromAbove(Vec3 i_Point) {
    return {i_Point.x, i_Point.z};
}

} // namespace

// A point on the mesh with the polygon that holds it; a reference of 0 is Detour's sign for no
// polygon.
struct WalkableSurface::Place {
    dtPolyRef Polygon = 0;
    Vec3 Point;
};

WalkableSurface::WalkableSurface(const std::vector<Triangle>& i_Scenery, Walker i_Walker)
    : m_StepHeight(i_Walker.StepHeight), m_Mesh(BakeNavMesh(i_Scenery, i_Walker)) {
    for (const Triangle& triangle : i_Scenery) {
        const auto& [a, b, c] = triangle;
        if (IsFloor(triangle))
            m_Floors.push_back(
                {{FromAbove(glm::min(a, glm::min(b, c))), FromAbove(glm::max(a, glm::max(b, c)))}, triangle});
    }
    // Leaves the query null, which `locate` checks for. `OnFloor` uses only the floor triangles,
    // so it works even then.
    if (!m_Mesh) return;
    m_Query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(m_Query->init(m_Mesh.get(), k_SearchNodes))) throw std::bad_alloc();
}

// Defined here because the unique pointers need the complete Detour types to delete them.
WalkableSurface::~WalkableSurface() = default;

std::optional<WalkableSurface::Place> WalkableSurface::locate(Vec3 i_Point) const {
    if (!m_Query) return {};
    // The level of the point itself comes first, so that a spot by a wall is not taken for the roof above it.
    for (const Vec3& reach : {Vec3(2, 0.5f, 2), Vec3(4, 2, 4), Vec3(1e4f)}) {
        // The reaches are half extents: the first box is 4 m wide but only 1 m high, centred on
        // the point.
        Place place;
        m_Query->findNearestPoly(value_ptr(i_Point), value_ptr(reach), &k_AnyPolygon, &place.Polygon,
                                 value_ptr(place.Point));
        if (place.Polygon) return place;
    }
    return {};
}

std::optional<Vec3> WalkableSurface::NearestPoint(Vec3 i_Point) const {
    const auto place = locate(i_Point);
    return place ? std::optional(OnFloor(place->Point)) : std::nullopt;
}

std::vector<Vec3> WalkableSurface::FindPath(Vec3 i_From, Vec3 i_To) const {
    const auto from = locate(i_From), to = locate(i_To);
    if (!from || !to) return {};

    std::array<dtPolyRef, k_LongestPath> polygons;
    int polygonCount = 0;
    m_Query->findPath(from->Polygon, to->Polygon, value_ptr(from->Point), value_ptr(to->Point), &k_AnyPolygon,
                      polygons.data(), &polygonCount, k_LongestPath);
    if (polygonCount == 0) return {};
    Vec3 end = to->Point;
    // When the goal cannot be reached, or the path outgrows the buffer, Detour's list ends at
    // another polygon. The path then ends at the point of that polygon closest to the goal.
    if (const dtPolyRef last = polygons[size_t(polygonCount - 1)]; last != to->Polygon)
        m_Query->closestPointOnPoly(last, value_ptr(i_To), value_ptr(end), nullptr);

    std::vector<Vec3> corners(k_LongestPath);
    int cornerCount = 0;
    m_Query->findStraightPath(value_ptr(from->Point), value_ptr(end), polygons.data(), polygonCount,
                              value_ptr(corners[0]), nullptr, nullptr, &cornerCount, k_LongestPath);
    corners.resize(size_t(cornerCount));
    for (Vec3& corner : corners) corner = OnFloor(corner);
    // The first corner is the start itself, unless that lies off the mesh.
    constexpr float k_OnMesh = 0.05f;
    // A start off the mesh keeps its first corner, so that the agent first walks onto the mesh. A
    // lone corner is kept too, so that a path to where one already stands is not empty.
    if (corners.size() > 1 && Distance(FromAbove(corners[0]), FromAbove(i_From)) < k_OnMesh)
        corners.erase(corners.begin());
    return corners;
}

Vec3 WalkableSurface::Slide(Vec3 i_From, Vec3 i_To) const {
    const auto from = locate(i_From);
    if (!from) return i_To;
    std::array<dtPolyRef, 16> visited;
    int visitedCount = 0;
    Vec3 end = from->Point;
    m_Query->moveAlongSurface(from->Polygon, value_ptr(from->Point), value_ptr(i_To), &k_AnyPolygon, value_ptr(end),
                              visited.data(), &visitedCount, int(visited.size()));
    // Only the movement is applied, not the snap onto the mesh: from x = 1.0, located at 1.1 and
    // ending at 1.4, the result is 1.3. The height starts from the caller's own, so that `OnFloor`
    // searches around the right level.
    return OnFloor(WithY(i_From + end - from->Point, i_From.y));
}

Vec3 WalkableSurface::OnFloor(Vec3 i_Point) const {
    std::optional<float> highest;
    for (const Floor& floor : m_Floors) {
        if (!floor.Outline.Contains(FromAbove(i_Point))) continue;
        const auto& [a, b, c] = floor.Corners;
        float height = 0;
        if (!dtClosestHeightPointTriangle(value_ptr(i_Point), value_ptr(a), value_ptr(b), value_ptr(c), height))
            continue;
        // With a step of 0.25 and the point at y = 1, heights from 0.5 to 1.25 qualify. Once one
        // is found it becomes the lower limit: after 0.6, a floor at 1.2 replaces it, while one at
        // 1.3 is still too high.
        if (height <= i_Point.y + m_StepHeight && height >= highest.value_or(i_Point.y - 2 * m_StepHeight))
            highest = height;
    }
    return WithY(i_Point, highest.value_or(i_Point.y));
}

} // namespace Engine
