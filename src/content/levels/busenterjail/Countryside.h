#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The sky, the hills and the far-off city, on every side.
void AddHorizon(SceneObject& i_Parent);

/// The road to the gate and what stands beside it. The traffic light's lamps are its children "RedLight" and
/// "GreenLight".
SceneObject& AddRoad(SceneObject& i_Parent);

} // namespace Cellblock
