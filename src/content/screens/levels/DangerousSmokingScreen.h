#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDangerousSmokingScreen(SceneObject& i_Object);
/// The smoke at a marker of the free run: its tutorial, then its progress over a touch area above the walk's.
void BuildDangerousSmokingV2Screen(SceneObject& i_Object);

} // namespace Cellblock
