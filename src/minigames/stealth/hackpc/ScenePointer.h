#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Where the ray from the main camera through the pointer meets the object's own plane z = 0, in its local space.
/// The camera must not look along the plane.
Vec3 PointerOnPlane(const SceneObject& i_Object);

} // namespace Cellblock
