/*
 * Declares the builder of the payout screen for a mission.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildMissionCompletedScreen(SceneObject& i_Object);

} // namespace Cellblock
