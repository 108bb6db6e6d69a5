#pragma once

#include "content/kit/Placement.h"

namespace Cellblock {

/// Whether the current mission's icon is still to be played or has just been won.
enum class eDayRowLook { Playing, Won };

/// An icon for each of the day's missions, on a dark pill.
SceneObject& AddDayRow(WidgetParent i_Parent, const Placement& i_Place, eDayRowLook i_Look = eDayRowLook::Playing);

/// The day and its row at the top of the screen, for as long as a mission lasts.
void BuildDayRowScreen(SceneObject& i_Object);

} // namespace Cellblock
