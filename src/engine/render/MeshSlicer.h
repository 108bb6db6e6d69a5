#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// The two pieces of a mesh cut by a plane, each closed by a cap where it was cut.
struct MeshHalves {
    std::shared_ptr<Mesh> Front; ///< on the side that the plane's normal points to
    std::shared_ptr<Mesh> Back;
};

/// Cuts a closed mesh by a plane of its own space. Each closed outline of the cut gets a cap, tinted i_CapTint or, when
/// none is given, as the cut edges are. None when the plane misses the mesh, that is when no vertex lies on one of its
/// sides. The pieces are one section each, without bones or blend shapes; outlines that do not close get no cap.
std::optional<MeshHalves> SliceMesh(const Mesh& i_Mesh, const Plane& i_Plane, std::optional<Color32> i_CapTint = {});

/// The corners of the part of a convex hull behind the plane, away from its normal: the corners there, and the
/// outline where the hull crosses it. All of them when nothing lies in front; empty when nothing lies behind.
std::vector<Vec3> ClipHull(const std::vector<Vec3>& i_Corners, const Plane& i_Plane);

/// The volume that a closed mesh holds, in cubic metres; negative when its faces point inwards.
float EnclosedVolume(const Mesh& i_Mesh);

} // namespace Engine
