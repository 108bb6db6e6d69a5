#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class WalkableSurface;

/// Where agents can walk among the scenery below this object: its active solid colliders, other than those of bodies
/// and figures. Put one on a level's root. It is built when first needed and does not follow later changes, so give a
/// door that agents pass through a kinematic body.
class NavMesh final : public Component {
public:
    float m_AgentRadius = 0.3f; ///< metres kept from walls
    float m_AgentHeight = 1.7f; ///< metres of headroom
    float m_StepHeight = 0.25f; ///< metres

    /// Unbuilt until the first query.
    NavMesh();
    ~NavMesh() override;

    /// The nearest place to stand, on the real floor; none when there is no floor at all.
    std::optional<Vec3> NearestPoint(Vec3 i_Point);
    /// The corners of the way, without its start. It ends as near to the goal as can be reached, and is empty when
    /// there is no floor.
    std::vector<Vec3> FindPath(Vec3 i_From, Vec3 i_To);
    /// Where a short straight step ends when it slides along the mesh's edge; the step's end, untouched, when it starts
    /// off the mesh.
    Vec3 Slide(Vec3 i_From, Vec3 i_To);
    /// The point moved onto the highest real floor from a step above it to two steps below; otherwise the point as it
    /// is.
    Vec3 OnFloor(Vec3 i_Point);
    /// Forgets the mesh, so that it is built again from the scenery as it then stands; agents on their way find their
    /// paths again over it.
    void Invalidate();
    /// Goes up by one with every `Invalidate`.
    int Version() const { return m_Version; }

private:
    WalkableSurface& surface();

    std::unique_ptr<WalkableSurface> m_Surface;
    int m_Version = 0;
};

} // namespace Engine
