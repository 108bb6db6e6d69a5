#pragma once

#include "engine/tween/Tween.h"
#include "framework/collectables/FlightData.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Moves an icon by an offset in UI units.
Tween ShiftIcon(RectTransform& i_Icon, Vec2 i_Offset, float i_Seconds, eEase i_Ease);

/// Starts an icon's flight to where the target is now, ending at the target's size.
Tween StartFlight(RectTransform& i_Icon, const RectTransform& i_Target, const LinearFlightData& i_Data);
Tween StartFlight(RectTransform& i_Icon, const RectTransform& i_Target, const BurstFlightData& i_Data);

} // namespace Cellblock
