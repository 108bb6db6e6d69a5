#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildLevelFailedScreen(SceneObject& i_Object);
/// Builds the inactive screen below the object, and its opener on it.
void BuildReviveScreen(SceneObject& i_Object);
/// The banner that says why a side mission was lost.
void BuildSideFailureScreen(SceneObject& i_Object);

} // namespace Cellblock
