/*
 * Bakes triangles into a Detour mesh of a single tile. `Voxelise` turns the scenery into a field
 * of open cells where a walker's centre may be, `Polygonise` turns that into convex polygons, and
 * `BakeNavMesh` packs those for Detour. A failing step throws through `Check`, whereas scenery
 * that merely offers no place to walk gives null.
 */
#include "engine/navigation/NavMeshBaking.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float k_CellHeight = 0.05f; ///< metres
constexpr float k_FinestCell = 0.08f, k_CoarsestCell = 0.25f; ///< metres
constexpr float k_CellBudget = 30000; ///< a larger level gets coarser cells rather than a longer load
constexpr float k_SmallestIsland = 1; ///< square metres: table tops are no place to walk
constexpr float k_EdgeError = 1.1f; ///< cells
constexpr int k_CornersPerPolygon = 6;

// Ties a Recast object to its own free function, so that it is released even when `Check` throws
// halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool i_Succeeded) {
    if (!i_Succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

Owned<rcCompactHeightfield> Voxelise(rcContext& i_Context, const std::vector<Triangle>& i_Scenery, Walker i_Walker) {
    // Needs at least one triangle; `BakeNavMesh` has returned already when the list is empty.
    Bounds bounds{i_Scenery[0][0], i_Scenery[0][0]};
    for (const Triangle& triangle : i_Scenery)
        for (const Vec3& corner : triangle) bounds.Include(corner);
    // Keeps the box from having no height when all the scenery lies in one level plane.
    bounds.Max.y += k_CellHeight;
    const Vec3 size = bounds.Size();
    // A level of 30 by 40 m gives sqrt(1200 / 30000) = 0.2 m. One of 100 by 100 m would give 0.58
    // m and is held at 0.25 m, so it exceeds the budget.
    const float cell = Clamp(std::sqrt(size.x * size.z / k_CellBudget), k_FinestCell, k_CoarsestCell);
    // Headroom rounds up, so that a gap slightly too low is refused: 1.72 m needs 35 cells. The
    // climb rounds to the nearest cell, 0.25 m being 5.
    const int height = int(std::ceil(i_Walker.Height / k_CellHeight));
    const int climb = RoundToInt(i_Walker.StepHeight / k_CellHeight);

    rcHeightfield solid;
    Check(rcCreateHeightfield(&i_Context, solid, int(size.x / cell) + 1, int(size.z / cell) + 1,
                              glm::value_ptr(bounds.Min), glm::value_ptr(bounds.Max), cell, k_CellHeight));
    // Steep triangles go in too, marked as not walkable, because they still block the space and
    // limit the headroom over floors.
    for (const Triangle& triangle : i_Scenery)
        Check(rcRasterizeTriangle(&i_Context, glm::value_ptr(triangle[0]), glm::value_ptr(triangle[1]),
                                  glm::value_ptr(triangle[2]), IsFloor(triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                  solid, climb));
    rcFilterWalkableLowHeightSpans(&i_Context, height, solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&i_Context, height, climb, solid, *open));
    // Trims the radius off the edges, so that later queries can treat the walker as a point. A
    // radius of 0.3 m is 4 cells of 0.08 m, and at least one cell is always taken.
    Check(rcErodeWalkableArea(&i_Context, std::max(RoundToInt(i_Walker.Radius / cell), 1), *open));
    return open;
}

Owned<rcPolyMesh> Polygonise(rcContext& i_Context, rcCompactHeightfield& io_Open) {
    // Areas are counted in cells here: with cells of 0.25 m, 1 square metre is 16 cells, and
    // regions below 128 cells are merged into neighbours where possible.
    const int smallestIsland = int(k_SmallestIsland / (io_Open.cs * io_Open.cs));
    // The regions are grown from this distance field, so it has to be built first.
    Check(rcBuildDistanceField(&i_Context, io_Open));
    Check(rcBuildRegions(&i_Context, io_Open, 0, smallestIsland, smallestIsland * 8));
    Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
    Check(rcBuildContours(&i_Context, io_Open, k_EdgeError, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
    // Without contours the mesh stays empty, and `BakeNavMesh` sees its zero polygon count and
    // returns null.
    if (contours->nconts > 0) Check(rcBuildPolyMesh(&i_Context, *contours, k_CornersPerPolygon, *polygons));
    return polygons;
}

} // namespace

bool IsFloor(const Triangle& i_Triangle) {
    constexpr float k_SteepestNormalY = 0.7f;
    // A 45 degree slope has a normal with y of about 0.707 and just passes. The absolute value
    // lets the underside of a level slab pass as well.
    return std::abs(Normalized(Cross(i_Triangle[1] - i_Triangle[0], i_Triangle[2] - i_Triangle[0])).y) >
           k_SteepestNormalY;
}

std::unique_ptr<dtNavMesh> BakeNavMesh(const std::vector<Triangle>& i_Scenery, Walker i_Walker) {
    if (std::ranges::none_of(i_Scenery, &IsFloor)) return nullptr;
    rcContext context(false);
    const Owned<rcPolyMesh> polygons = Polygonise(context, *Voxelise(context, i_Scenery, i_Walker));
    if (polygons->npolys == 0) return nullptr;
    std::fill_n(polygons->flags, polygons->npolys, 1); // the default filter passes any polygon with a flag

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = i_Walker.Height;
    params.walkableRadius = i_Walker.Radius;
    params.walkableClimb = i_Walker.StepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // The vertices are stored as whole cells from `bmin`, so Detour needs both cell sizes to turn
    // them back into metres.
    params.cs = polygons->cs;
    params.ch = polygons->ch;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh takes over the data and frees it along with the tile.
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace Engine
