/*
 * Invalidates the nav mesh above the obstacle; without one, nothing happens.
 */
#include "content/kit/Obstacle.h"

#include "engine/navigation/NavMesh.h"

namespace Cellblock {

void Obstacle::rebuild() {
    if (NavMesh* mesh = Object().GetInParent<NavMesh>()) mesh->Invalidate();
}

} // namespace Cellblock
