#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CleanTheWindow;

/// The dirty pane's washing, on the pane whose middle is at the position, facing -z: its mud and soap film, the soap
/// gun, the hose and the squeegee, and its steps in play order (soap, hose, wipe, shine). The player washes from the
/// spot, facing the yaw.
CleanTheWindow& AddDirtyWindow(SceneObject& i_Parent, Vec3 i_Pane, Vec3 i_Spot, float i_SpotYaw);

} // namespace Cellblock
