#pragma once

#include "engine/navigation/WalkableSurface.h"

namespace Engine {

/// Whether the triangle is level enough to stand on, whichever way it is wound.
bool IsFloor(const Triangle& i_Triangle);
/// Runs Recast over the scenery. Null when nothing can be walked on.
std::unique_ptr<dtNavMesh> BakeNavMesh(const std::vector<Triangle>& i_Scenery, Walker i_Walker);

} // namespace Engine
