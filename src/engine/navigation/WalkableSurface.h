#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

using Triangle = std::array<Vec3, 3>;

/// The size of those who walk, in metres.
struct Walker {
    float Radius, Height, StepHeight;
};

/// A built navigation mesh, and the floors it was built from. `NavMesh` says what the queries answer.
class WalkableSurface final {
public:
    /// Builds the mesh from the scenery's triangles for walkers of that size; with no floor every query finds nothing.
    WalkableSurface(const std::vector<Triangle>& i_Scenery, Walker i_Walker);
    ~WalkableSurface();

    /// As `NavMesh::NearestPoint`.
    std::optional<Vec3> NearestPoint(Vec3 i_Point) const;
    /// As `NavMesh::FindPath`.
    std::vector<Vec3> FindPath(Vec3 i_From, Vec3 i_To) const;
    /// As `NavMesh::Slide`.
    Vec3 Slide(Vec3 i_From, Vec3 i_To) const;
    /// As `NavMesh::OnFloor`.
    Vec3 OnFloor(Vec3 i_Point) const;

private:
    struct Place;
    struct Floor {
        Rect Outline; ///< seen from above
        Triangle Corners;
    };

    std::optional<Place> locate(Vec3 i_Point) const;

    float m_StepHeight;
    std::vector<Floor> m_Floors;
    std::unique_ptr<dtNavMesh> m_Mesh;
    std::unique_ptr<dtNavMeshQuery> m_Query; ///< null when nothing can be walked on
};

} // namespace Engine
