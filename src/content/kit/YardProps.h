#pragma once

#include "content/kit/Model.h"

/// The yard's furniture. Like the other props, each stands on the origin with its front to -z and brings its collider.
namespace Cellblock::Props {

/// Rows of seats that step up towards +z, 0.45 m a row; the front row's seat is at `k_BleacherSeat`.
void Bleachers(Model i_Model, float i_Length = 6, int i_Rows = 3);
inline constexpr float k_BleacherSeat = 0.45f, k_BleacherRise = 0.45f, k_BleacherDepth = 0.75f; ///< metres
/// A table with a bench fixed along each side.
void PicnicTable(Model i_Model, float i_Length = 2);
/// A guard's hut, 2 m square, with its door and window at the front.
void GuardBooth(Model i_Model);
/// A flat bench with a loaded bar on its uprights.
void WeightBench(Model i_Model);
/// A rack of dumbbells, 1.6 m long.
void DumbbellRack(Model i_Model);
/// A stack of tyres.
void Tyres(Model i_Model, int i_Count = 3);

} // namespace Cellblock::Props
