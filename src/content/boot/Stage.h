#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Managers;

/// What every mini-game plays on: the camera rig, the sun, the host and its helpers, and the splash screen.
void AddStage(SceneObject& i_Root, Managers& io_Managers);

} // namespace Cellblock
