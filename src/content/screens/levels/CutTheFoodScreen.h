/*
 * Declares the builder that sets up one screen on a caller's object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildCutTheFoodScreen(SceneObject& i_Object);

} // namespace Cellblock
