/*
 * Declares the builder that puts the pocket-sorting screen onto an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildSortPocketScreen(SceneObject& i_Object);

} // namespace Cellblock
