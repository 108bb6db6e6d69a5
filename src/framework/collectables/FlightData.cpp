/*
 * Draws a random point on a ring, or on an arc of it, as the offset to which a burst throws one
 * icon.
 */
#include "framework/collectables/FlightData.h"

namespace Cellblock {

Vec2 BurstShapeData::RandomOffset() const {
    const float angle =
        (IsLimitAngle ? Random::Range(AngleLimitMin, AngleLimitMax) : Random::Range(0.f, 360.f)) * k_DegToRad;
    // Thickness eats inwards: a radius of 100 with 0.25 gives 75 to 100. At 0 every icon lands on
    // the rim, and at 1 anywhere out from the centre.
    const float radius = Random::Range(BurstRadius * (1 - RadiusThickness), BurstRadius);
    return radius * Vec2(std::cos(angle), std::sin(angle)) + BurstOffset;
}

} // namespace Cellblock
