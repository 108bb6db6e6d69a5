/*
 * Gathers the triangles of the scenery colliders below the object and hands them to a
 * `WalkableSurface`, which answers the queries. Each query goes through `surface()`, which builds
 * that object if there is none, so the first query after a start or an `Invalidate` bears the
 * whole cost of baking.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/WalkableSurface.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

using eKind = ColliderShape::eKind;

// `AttachedBody` looks for enabled bodies only, so a collider whose bodies are all disabled still
// counts as scenery.
bool IsScenery(const Collider& i_Collider) {
    return i_Collider.IsEnabled() && !i_Collider.IsTrigger() && i_Collider.Shape().Kind != eKind::Capsule &&
           !i_Collider.AttachedBody();
}

Bounds BoxAround(const ColliderShape& i_Shape) {
    if (i_Shape.Kind == eKind::Box) return {-i_Shape.Size / 2.f, i_Shape.Size / 2.f};
    if (i_Shape.Kind == eKind::Sphere) return {Vec3(-i_Shape.Radius), Vec3(i_Shape.Radius)};
    if (i_Shape.Triangles.empty()) return {};
    Bounds box{i_Shape.Triangles[0], i_Shape.Triangles[0]};
    for (const Vec3& point : i_Shape.Triangles) box.Include(point);
    return box;
}

/// A concave mesh gives its own triangles; everything else those of the box around it.
void AppendTriangles(const Collider& i_Collider, std::vector<Triangle>& io_Triangles) {
    const ColliderShape& shape = i_Collider.Shape();
    const auto place = [&](Vec3 i_Local) { return i_Collider.Object().TransformPoint(shape.Center + i_Local); };
    if (shape.Kind == eKind::Mesh) {
        for (size_t i = 0; i + 2 < shape.Triangles.size(); i += 3)
            io_Triangles.push_back(
                {place(shape.Triangles[i]), place(shape.Triangles[i + 1]), place(shape.Triangles[i + 2])});
        return;
    }
    const Bounds box = BoxAround(shape);
    std::array<Vec3, 8> corners;
    // The bits of the index choose between the box's minimum and maximum: corner 5 (binary 101)
    // has the largest x and z and the smallest y. The face table below relies on this numbering.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = place(glm::mix(box.Min, box.Max, glm::bvec3(i & 1, i & 2, i & 4)));
    if (corners.front() == corners.back()) return;

    // Each face lists its corners in order around the rim, so that the two triangles split along a
    // to c cover it. Their winding is mixed, which `IsFloor` allows for.
    constexpr size_t k_Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& [a, b, c, d] : k_Faces) {
        io_Triangles.push_back({corners[a], corners[b], corners[c]});
        io_Triangles.push_back({corners[a], corners[c], corners[d]});
    }
}

} // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 i_Point) {
    return surface().NearestPoint(i_Point);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 i_From, Vec3 i_To) {
    return surface().FindPath(i_From, i_To);
}

Vec3 NavMesh::Slide(Vec3 i_From, Vec3 i_To) {
    return surface().Slide(i_From, i_To);
}

Vec3 NavMesh::OnFloor(Vec3 i_Point) {
    return surface().OnFloor(i_Point);
}

void NavMesh::Invalidate() {
    m_Surface.reset();
    ++m_Version;
}

// The agent's sizes are read only here, so a change to them has no effect until the next
// `Invalidate`.
WalkableSurface& NavMesh::surface() {
    if (!m_Surface) {
        std::vector<Triangle> scenery;
        for (const Collider* collider : Object().GetAllInChildren<Collider>())
            if (IsScenery(*collider)) AppendTriangles(*collider, scenery);
        m_Surface = std::make_unique<WalkableSurface>(scenery, Walker{m_AgentRadius, m_AgentHeight, m_StepHeight});
    }
    return *m_Surface;
}

} // namespace Engine
