#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The flat area over the suitcase and counter within which a bill can be carried, centred on its object.
class ShopSuitcaseDragZone final : public Component {
public:
    Vec2 m_Zone{1, 1}; ///< metres: width along the local x axis, depth along the local z axis

    /// The point kept inside the zone, at its own height.
    Vec3 Clamp(Vec3 i_Point) const;
};

} // namespace Cellblock
