/*
 * Gives the strike distance as 0.65 of the box's x size: 2 gives 1.3, and no box gives 0.3.
 */
#include "minigames/yard/baseball/BaseballTargetLinker.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

float BaseballTargetLinker::Radius() const {
    return m_BoxCollider ? m_BoxCollider->Size().x * 0.65f : 0.3f;
}

} // namespace Cellblock
