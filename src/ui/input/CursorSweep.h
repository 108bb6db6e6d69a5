#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Sweeps a cursor from the left end of a bar to the right and back without end, taking `i_Time` seconds each way.
/// The cursor must be anchored at that left end.
Tween SweepCursor(RectTransform& i_Cursor, const RectTransform& i_Bar, float i_Time, eEase i_Ease);

} // namespace Cellblock
