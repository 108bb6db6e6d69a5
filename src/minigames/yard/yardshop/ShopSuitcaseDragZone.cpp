/*
 * Clamps in the zone's local space, so its limits turn with the object.
 */
#include "minigames/yard/yardshop/ShopSuitcaseDragZone.h"

#include <algorithm>

namespace Cellblock {

Vec3 ShopSuitcaseDragZone::Clamp(Vec3 i_Point) const {
    Vec3 local = Object().InverseTransformPoint(i_Point);
    local.x = std::clamp(local.x, -m_Zone.x / 2, m_Zone.x / 2);
    local.z = std::clamp(local.z, -m_Zone.y / 2, m_Zone.y / 2);
    Vec3 clamped = Object().TransformPoint(local);
    // The round trip through local space may change the height, so the caller's is restored.
    clamped.y = i_Point.y;
    return clamped;
}

} // namespace Cellblock
